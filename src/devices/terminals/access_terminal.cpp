#include "devices/terminals/access_terminal.h"

namespace game {

COMPONENT(accessTerminal, FIELDS(code));

} // namespace game
