#pragma once

// Every header of the game starts with this one.

#include "platform/core.h"

namespace game {

using namespace platform;
using platform::lerp; // <math.h> puts another into the global namespace.

/// Marks a branch that needs a class which is not written yet, such as "vehicleHUDManager::setCurrentPassenger".
void notBuilt(std::string_view operation);

} // namespace game
