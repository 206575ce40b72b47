/*
 * Logs a warning that names an operation not built yet.
 */
#include "game.h"

namespace game {

void notBuilt(std::string_view operation) { logWarning(fmt::format("WARNING: {} is not built yet", operation)); }

} // namespace game
