#pragma once

#include "game.h"

namespace game {

/// The HUD objects of one player that are swapped when a vehicle is entered.
class vehicleHUDInfo : public Component {
public:
    Ref<SceneObject> playerHUD;
    Ref<SceneObject> freeInteractionDeviceCursor;

    void setFreeInteractionDeviceCursorActiveState(bool state);
};

} // namespace game
