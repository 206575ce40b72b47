#pragma once

// Which controls the arrows and the d-pad can reach, and how they lie to each other.

#include "platform/ui/selectable.h"

namespace platform {

/// Those that a pointer could press now, or after scrolling, back to front.
List<Ref<Selectable>> walkableControls();
/// The main control among them, which confirming with nothing selected presses.
Ref<Selectable> preferredOf(const List<Ref<Selectable>>& controls);
/// What Return or the pad's A presses now: the selection, or else the page's main control while the player uses keys,
/// a mouse or a pad. It is shown with a ring, and the arrows start from it.
Ref<Selectable> focusedControl();
/// The nearest of `controls` that lies in that direction on the screen, if any.
Ref<Selectable> nearestControl(const Selectable& from, Vec2 direction, const List<Ref<Selectable>>& controls);

} // namespace platform
