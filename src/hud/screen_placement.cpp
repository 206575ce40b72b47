#include "hud/screen_placement.h"

#include "platform/render/camera.h"
#include "platform/scene/layers.h"
#include "platform/scene/app.h"
#include "platform/ui/widget.h"

namespace game {

Vec3 projectToHud(const Camera& camera, Vec3 point, bool usingScreenSpaceCamera) {
    return usingScreenSpaceCamera ? camera.worldToViewport(point) : camera.worldToScreen(point);
}

bool insideHud(Vec3 projected, bool usingScreenSpaceCamera) {
    const Vec2 size = usingScreenSpaceCamera ? Vec2::one
                                             : Vec2{float(appSettings().screenWidth), float(appSettings().screenHeight)};
    return projected.z > 0 && projected.x > 0 && projected.x < size.x && projected.y > 0 && projected.y < size.y;
}

void placeOnHud(Widget& widget, Vec3 projected, bool usingScreenSpaceCamera, Vec2 mainCanvasSizeDelta,
                Vec2 halfMainCanvasSizeDelta) {
    if (usingScreenSpaceCamera)
        widget.setOffset(scaled(projected.xy(), mainCanvasSizeDelta) - halfMainCanvasSizeDelta);
    else
        widget.object->setPosition(projected);
}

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
