#pragma once

#include "game.h"

namespace platform {
class Camera;
class Widget;
} // namespace platform

namespace game {

// Where a world point falls on a player's HUD, as every tracker over a world object places its widget. On a canvas
// drawn by a camera the point is taken in the viewport (0 to 1 across), on an overlay canvas in screen pixels; either
// way z is the depth in front of the camera.

Vec3 projectToHud(const Camera& camera, Vec3 point, bool usingScreenSpaceCamera);
/// In front of the camera and strictly inside the view.
bool insideHud(Vec3 projected, bool usingScreenSpaceCamera);
/// On a camera canvas the widget's anchored position, from the canvas's centre; on an overlay its position.
void placeOnHud(Widget& widget, Vec3 projected, bool usingScreenSpaceCamera, Vec2 mainCanvasSizeDelta,
                Vec2 halfMainCanvasSizeDelta);

/// Moves the widget back inside its canvas's viewport where it reaches past an edge, so that a label that follows a
/// point near the edge is read whole. One larger than the viewport keeps its left and lower edges on it.
void keepOnScreen(Widget& widget);

/// A tracker's sight mask, one for each view. It is switched only when the view changes, so that a mask set by hand
/// in between stays until then.
struct ViewSightMask {
    const LayerMask& thirdPerson;
    const LayerMask& firstPerson;
    LayerMask& current;
    bool& thirdPersonAssigned;
    bool& firstPersonAssigned;

    void follow(bool firstPersonView);
};

} // namespace game
