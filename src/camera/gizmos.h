#pragma once

#include "game.h"

namespace game {

/// In debug lines: a sphere on each waypoint, and a white line to the next.
void drawWaypoints(const List<Ref<Transform>>& waypoints, float radius, Color color);

} // namespace game
