/*
 * Turns world points into HUD positions and keeps widgets on the screen. The projected values are
 * viewport fractions or pixels depending on usingScreenSpaceCamera, so projectToHud, insideHud and
 * placeOnHud must be given the same flag for one point.
 */
#include "hud/screen_placement.h"

#include "platform/render/camera.h"
#include "platform/scene/layers.h"
#include "platform/scene/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace game {

Vec3 projectToHud(const Camera& camera, Vec3 point, bool usingScreenSpaceCamera) {
    return usingScreenSpaceCamera ? camera.worldToViewport(point) : camera.worldToScreen(point);
}

bool insideHud(Vec3 projected, bool usingScreenSpaceCamera) {
    const Vec2 size = usingScreenSpaceCamera ? Vec2::one
                                             : Vec2{float(appSettings().screenWidth), float(appSettings().screenHeight)};
    // The depth test is needed because a point behind the camera can still project to x and y
    // within the screen.
    return projected.z > 0 && projected.x > 0 && projected.x < size.x && projected.y > 0 && projected.y < size.y;
}

void placeOnHud(Widget& widget, Vec3 projected, bool usingScreenSpaceCamera, Vec2 mainCanvasSizeDelta,
                Vec2 halfMainCanvasSizeDelta) {
    if (usingScreenSpaceCamera)
        widget.setOffset(scaled(projected.xy(), mainCanvasSizeDelta) - halfMainCanvasSizeDelta);
    else
        widget.object->setPosition(projected);
}

namespace {

/// The shift, in pixels, that brings the span from `low` to `high` between `least` and `most`; toward `least` when it
/// does not fit.
float shiftInto(float low, float high, float least, float most) {
    // For limits 0 to 100, a span of 90 to 130 shifts by max(-30, -90) = -30. One of 20 to 150
    // does not fit and shifts by max(-50, -20) = -20, which puts its low edge on 0.
    if (high > most) return std::max(most - high, least - low);
    return std::max(least - low, 0.0f);
}

} // namespace

void keepOnScreen(Widget& widget) {
    const Rect screen = widget.canvas()->viewport();
    const Rect own = widget.screenRect();
    const Vec2 shift{shiftInto(own.x, own.max().x, screen.x, screen.max().x),
                     shiftInto(own.y, own.max().y, screen.y, screen.max().y)};
    // Pixels to the widget's units, as the HUD's canvas is scaled to the screen.
    if (shift != Vec2::zero) widget.setOffset(widget.offset() + shift / widget.canvas()->scale());
}

// With both flags false, the first call assigns the mask for the current view.
void ViewSightMask::follow(bool firstPersonView) {
    if (firstPersonView && !firstPersonAssigned) {
        current = firstPerson;
        firstPersonAssigned = true;
        thirdPersonAssigned = false;
    } else if (!firstPersonView && !thirdPersonAssigned) {
        current = thirdPerson;
        thirdPersonAssigned = true;
        firstPersonAssigned = false;
    }
}

} // namespace game
