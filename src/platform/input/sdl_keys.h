#pragma once

#include "platform/input/key.h"

#include <SDL.h>

namespace platform {

// Each gives `Key::None` for what we have no name for.

Key keyOfScancode(SDL_Scancode scancode);
Key keyOfMouseButton(int button);
Key keyOfPadButton(int pad, int button);

} // namespace platform
