#pragma once

#include "game.h"

namespace game {

/// Raised after each change of scene, for the objects that outlive it.
Signal<>& onSceneLoaded();

} // namespace game
