#pragma once

// Which controls the arrows and the d-pad can reach, and how they lie to each other.

#include "platform/ui/selectable.h"

namespace platform {

/// Those that a pointer could press now, or after scrolling, back to front.
List<Ref<Selectable>> walkableControls();
/// The nearest of `controls` that lies in that direction on the screen, if any.
Ref<Selectable> nearestControl(const Selectable& from, Vec2 direction, const List<Ref<Selectable>>& controls);

} // namespace platform
