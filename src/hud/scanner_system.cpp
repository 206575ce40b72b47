#include "hud/scanner_system.h"

namespace game {

COMPONENT(scannerSystem, FIELDS(activated));

} // namespace game
