#pragma once

#include "game.h"

namespace game {

/// A door of one or more moving leaves. So far it only names its leaves, so that what sticks in a door rides on the
/// leaf it hit.
class doorSystem : public Component {
public:
    struct singleDoorInfo {
        Ref<SceneObject> doorMesh; ///< One moving leaf.
    };

    List<singleDoorInfo> doorsInfo;
};

} // namespace game
