#pragma once

#include "game.h"

namespace game {

// Outlines made of debug lines.

void drawBox(const Bounds& box, Color color);
/// A sphere on each waypoint, and a white line to the next.
void drawWaypoints(const List<Ref<Transform>>& waypoints, float radius, Color color);

} // namespace game
