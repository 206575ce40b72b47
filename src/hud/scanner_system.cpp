#include "hud/scanner_system.h"

namespace game {

COMPONENT(scannerSystem, FIELDS(scannerModeIsActivated));

} // namespace game
