#pragma once

// Every header of the game starts with this one.

#include "platform/core.h"

namespace game {

using namespace platform;
using platform::lerp; // <math.h> puts another into the global namespace.

} // namespace game
