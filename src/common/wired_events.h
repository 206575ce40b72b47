#pragma once

#include "game.h"

namespace game {

/// Raises an event list only when the scene wired something to it.
inline void raiseIfWired(const EventList& list) {
    if (list.wiredCount() > 0) list();
}

} // namespace game
