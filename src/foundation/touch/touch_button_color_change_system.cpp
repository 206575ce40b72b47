/*
 * Registers the colour fields and the two setters with the component system.
 */
#include "foundation/touch/touch_button_color_change_system.h"

namespace game {

COMPONENT(touchButtonColorChangeSystem, FIELDS(mainImage, regularColor, pressedColor),
          METHODS(setRegularColor, setPressedColor));

} // namespace game
