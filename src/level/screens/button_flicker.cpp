/*
 * Blinks the caption by the sign of a sine wave, ending with it shown.
 */
#include "level/screens/button_flicker.h"

namespace game {

COMPONENT(ButtonFlicker, FIELDS(buttonText, flickerDuration, flickerSpeed), METHODS(StartButtonFlicker));

Sequence ButtonFlicker::flicker() {
    co_await easeOver(flickerDuration,
                      [&](float t) { buttonText->setActive(t == 1 || std::sin(Clock::now() * flickerSpeed) > 0); });
}

void ButtonFlicker::onDisable() {
    // A blink cut short could leave the caption hidden.
    if (buttonText) buttonText->setActive(true);
}

} // namespace game
