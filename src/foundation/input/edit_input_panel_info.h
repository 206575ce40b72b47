#pragma once

#include "game.h"

namespace game {

/// One page of the rebinding menu.
class editInputPanelInfo : public Component {
public:
    Ref<SceneObject> editInputPanelSceneObject;
    Ref<SceneObject> editButtonInputSceneObject; ///< The row that is cloned for each action.
    Ref<SceneObject> bottomSceneObject;          ///< Kept after the rows; optional.
    Ref<Transform> buttonsParent;
};

} // namespace game
