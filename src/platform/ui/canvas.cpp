/*
 * Fits each canvas to the screen or its camera, and converts points between screen pixels and
 * canvas space. Overlay and camera canvases share one calculation, offsets from the viewport's
 * centre times the scale, while world canvases go through a camera and the object's own pose. The
 * tasks at the end first give canvases their size and pose and then lay out their widgets, because
 * the layout starts from that size.
 */
#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/ui/placement.h"

namespace platform {

ENUM(CanvasMode, overlay, camera, world);
COMPONENT(Canvas, BASE(WidgetPart), ORDER(-95), FIELDS(mode, order, referenceSize, camera, (planeDistance, "m", 0)));

Rect Canvas::viewport() const {
    if (isDrawnByCamera()) return camera->pixelRect();
    return {0, 0, float(appSettings().screenWidth), float(appSettings().screenHeight)};
}

float Canvas::scale() const {
    if (mode == CanvasMode::world || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    const Rect pixels = viewport();
    constexpr float smallest = 0.001f; // An empty viewport must not give sizes that are not numbers.
    // The smaller ratio makes the whole reference size fit. With 1280 x 720 as reference, a
    // viewport of 1280 x 960 gives min(1, 1.33) = 1, and size() is then 1280 x 960, with spare
    // height.
    return std::max(std::min(pixels.width / referenceSize.x, pixels.height / referenceSize.y), smallest);
}

Vec2 Canvas::size() const { return mode == CanvasMode::world ? widget()->size() : viewport().size() / scale(); }

Ref<Camera> Canvas::pointerCamera() const {
    if (mode == CanvasMode::world) return camera ? camera : Camera::main();
    return isDrawnByCamera() ? camera : nullptr;
}

std::optional<Ray> Canvas::screenToRay(Vec2 screenPoint) const {
    // No camera is needed here. On a 1920 x 1080 overlay at scale 1.5, the pixel (1110, 540) is
    // 150 pixels right of the centre, so the ray starts at x = 100.
    if (mode != CanvasMode::world) return Ray{Vec3::from((screenPoint - viewport().center()) / scale())};
    const Ref<Camera> eye = pointerCamera();
    if (!eye) return std::nullopt;
    const Ray ray = eye->screenToRay(screenPoint);
    // A ray that misses the canvas's plane gives nothing.
    if (!Plane{object->forward(), object->position()}.cast(ray)) return std::nullopt;
    const Vec3 origin = object->pointToLocal(ray.origin);
    // Two points are converted rather than the direction, so that the object's rotation and scale
    // both count; the scale changes the length, hence the normalizing.
    return Ray{origin, (object->pointToLocal(ray.pointAt(1)) - origin).normalized()};
}

Vec2 Canvas::toScreen(Vec3 point) const {
    Vec2 onScreen;
    toScreen({&point, 1}, {&onScreen, 1});
    return onScreen;
}

// `onScreen` must have room for as many entries as `points`. In the world without a camera, they
// all become zero.
void Canvas::toScreen(std::span<const Vec3> points, std::span<Vec2> onScreen) const {
    if (mode != CanvasMode::world) {
        const Vec2 middle = viewport().center();
        const float pixelsPerUnit = scale();
        for (std::size_t index = 0; index < points.size(); ++index)
            onScreen[index] = middle + points[index].xy() * pixelsPerUnit;
        return;
    }
    const Ref<Camera> eye = pointerCamera();
    for (std::size_t index = 0; index < points.size(); ++index)
        onScreen[index] = eye ? eye->worldToScreen(object->pointToWorld(points[index])).xy() : Vec2{};
}

void Canvas::follow() {
    // A world canvas keeps the size and pose it was given.
    if (mode == CanvasMode::world) return;
    widget()->setSize(size());
    const Vec2 middle = viewport().center();
    if (!isDrawnByCamera()) return takePose(Vec3::from(middle), Quat::identity, scale());
    const Vec3 center = camera->screenToWorld(Vec3::from(middle, planeDistance));
    const Vec3 top = camera->screenToWorld(Vec3::from({middle.x, viewport().max().y}, planeDistance));
    // Centre to top edge is half the visible height at that distance. If it is 0.5 and the canvas
    // is 720 units high, the scale is 1 / 720. The lower bound of 1 avoids dividing by zero.
    takePose(center, camera->object->rotation(), 2 * distance(center, top) / std::max(size().y, 1.0f));
}

void Canvas::takePose(Vec3 position, Quat rotation, float worldScale) {
    // Only the local scale can be set, so the parent's is divided out: for 1.5 in the world under
    // a parent of 2, it becomes 0.75. A parent scale of 0 leaves 1.
    const float inherited = object->parent() ? object->parent()->worldScale().y : 1;
    const Vec3 localScale = Vec3::one * (inherited != 0 ? worldScale / inherited : 1);
    if (localScale != object->localScale()) object->setLocalScale(localScale);
    if (position != object->position() || rotation != object->rotation()) object->setPose(position, rotation);
}

void Canvas::onCreate() {
    follow();
    widget()->layOut(Search::includeHidden);
}

namespace {

struct CanvasLayout {
    /// Hidden canvases too, since the game measures panels before it shows them.
    void layOutScene() {
        for (const Ref<SceneObject> root : rootObjects()) {
            for (const Ref<Canvas> canvas : root->getAllInChildren<Canvas>(Search::includeHidden))
                canvas->onCreate();
        }
    }

    /// The window may have changed, or a physics step moved what a canvas hangs on.
    void follow() { follow(findAllComponents<Canvas>()); }

    /// One search serves both, since following a canvas moves widgets and nothing else.
    void layOut() {
        const List<Ref<Canvas>> canvases = findAllComponents<Canvas>();
        follow(canvases);
        for (const Ref<Canvas> canvas : canvases)
            if (canvas && canvas->object->isActive()) canvas->widget()->layOut();
    }

    static void follow(const List<Ref<Canvas>>& canvases) {
        for (const Ref<Canvas> canvas : canvases)
            canvas->follow();
    }
};

} // namespace

PHASE_TASK(sceneLoaded, 0, CanvasLayout, layOutScene);
PHASE_TASK(pointers, -10, CanvasLayout, follow);
PHASE_TASK(effects, 0, CanvasLayout, layOut);

} // namespace platform
