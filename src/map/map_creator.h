#pragma once

#include "game.h"

namespace game {

class mapSystem;

/// The level's map. It has no buildings yet.
class mapCreator : public Component {
public:
    void addNewPlayer(Ref<mapSystem>, Ref<SceneObject>) { notBuilt("mapCreator::addNewPlayer"); }
};

} // namespace game
