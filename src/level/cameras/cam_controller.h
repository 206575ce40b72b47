#pragma once

#include "game.h"

namespace game {

/// On a cut-in camera: slows the game for as long as it is shown.
class CamController : public Component {
public:
    bool IsWinCam = false; ///< This one plays at full speed.

    void onEnable() override { Clock::setScale(IsWinCam ? 1 : 0.2f); }
    void onDisable() override { Clock::setScale(1); }
};

} // namespace game
