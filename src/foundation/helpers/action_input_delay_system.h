#pragma once

#include "game.h"

namespace game {

/// Makes an event of a long hold, a long press or a short press of an action's button. It fires once a press.
class actionInputDelaySystem : public Component {
public:
    enum class pressType { hold, up };

    float actionDelay = 0; ///< Seconds.
    pressType pressTypeCheck = pressType::hold;
    bool useLowerDelay = false; ///< A release counts before the delay, instead of after it.
    EventList actionEvent;

    bool pressedDown = false;
    bool previousPressedDown = false;
    bool eventTriggered = false;
    float lastTimePressedDown = 0;

    /// Every frame while the button is down.
    void inputSetPressedDownState();
    void inpuSetPressedUpState();

private:
    void fire();
};

} // namespace game
