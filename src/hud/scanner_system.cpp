/*
 * Registers the visor component with its on/off flag as state.
 */
#include "hud/scanner_system.h"

namespace game {

COMPONENT(scannerSystem, STATE(scannerModeIsActivated));

} // namespace game
