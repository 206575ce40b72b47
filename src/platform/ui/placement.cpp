/*
 * Answers where a widget lies on its canvas, where a ray meets it and what is drawn over what. The
 * walks up the parents stop at the nearest canvas, so poses and sibling indices count within that
 * canvas only. `canvasesInOrder` ranks the canvases themselves, and `drawnBefore` consults it when
 * its two objects are on different ones.
 */
#include "platform/ui/placement.h"

#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

namespace platform {

Mat4 widgetMatrix(const SceneObject& object) {
    return Mat4::fromPose(object.localPosition(), object.localRotation(), object.localScale().withZ(1));
}

Mat4 matrixToCanvas(Ref<SceneObject> object) {
    Ref<Canvas> canvas;
    return matrixToCanvas(object, canvas);
}

Mat4 matrixToCanvas(Ref<SceneObject> object, Ref<Canvas>& canvas) {
    Mat4 matrix;
    canvas = nullptr;
    // Each parent's matrix goes on the left, so it acts after the child's. The canvas's own pose
    // is left out, and for a canvas itself nothing is multiplied.
    for (; object && !(canvas = object->get<Canvas>()); object = object->parent())
        matrix = widgetMatrix(*object) * matrix;
    return matrix;
}

std::optional<Vec2> meetWidget(const Mat4& toCanvas, const Ray& ray) {
    const Vec3 across = toCanvas.column(0);
    const Vec3 upward = toCanvas.column(1);
    const Vec3 normal = cross(across, upward);
    const float facing = dot(ray.direction, normal);
    // Zero when the ray runs along the plane or an axis is scaled to nothing; past here the normal
    // cannot be 0, which the last division needs.
    if (facing == 0) return std::nullopt;
    const Vec3 fromPivot = ray.origin - toCanvas.column(3);
    const Vec3 onPlane = fromPivot - ray.direction * (dot(fromPivot, normal) / facing);
    // Crossing with one axis removes its share, which holds for skewed axes too. With axes (2, 0,
    // 0) and (0, 1, 0) the offset (4, 3, 0) gives (2, 3).
    return Vec2{dot(cross(onPlane, upward), normal), dot(cross(across, onPlane), normal)} / normal.squaredLength();
}

bool continuesCanvas(const SceneObject& child) { return child.isActiveSelf() && !child.get<Canvas>(); }

List<Ref<Canvas>> canvasesInOrder() {
    List<Ref<Canvas>> canvases = findAllComponents<Canvas>();
    canvases.removeWhere([](Ref<Canvas> canvas) {
        return !canvas->isLive() || (canvas->isDrawnByCamera() && !canvas->camera->isLive());
    });
    canvases.sortBy([](Ref<Canvas> canvas) {
        // World canvases come first whatever camera they have, and others not drawn by a camera
        // come last; `order` decides between equals.
        if (canvas->mode == CanvasMode::world) return std::pair(-infinity, canvas->order);
        return std::pair(canvas->isDrawnByCamera() ? float(canvas->camera->depth) : infinity, canvas->order);
    });
    return canvases;
}

namespace {

/// The sibling indices from the canvas down to the object, its canvas's own first.
std::vector<int> placeInCanvas(Ref<SceneObject> object) {
    std::vector<int> place;
    for (; object && !object->get<Canvas>(); object = object->parent())
        place.push_back(object->siblingIndex());
    std::ranges::reverse(place);
    return place;
}

/// The child of a canvas that holds the object; empty for a canvas itself or an object on none.
Ref<SceneObject> canvasBranchOf(Ref<SceneObject> object) {
    const auto isCanvas = [](Ref<SceneObject> candidate) { return candidate && candidate->get<Canvas>(); };
    if (!object || isCanvas(object)) return nullptr;
    while (object->parent() && !isCanvas(object->parent()))
        object = object->parent();
    // No parent here means that the climb ended at a root without meeting a canvas.
    return object->parent() ? object : nullptr;
}

} // namespace

void bringToFront(Ref<SceneObject> object) {
    if (const Ref<SceneObject> branch = canvasBranchOf(object))
        branch->setSiblingIndex(branch->parent()->children().size() - 1);
}

void sendToBack(Ref<SceneObject> object) {
    if (const Ref<SceneObject> branch = canvasBranchOf(object)) branch->setSiblingIndex(0);
}

// Sibling paths can be compared only on one canvas. There {0, 2} comes before {0, 2, 1}, and that
// before {1}; an object is not before itself.
bool drawnBefore(Ref<SceneObject> below, Ref<SceneObject> above) {
    const Ref<Canvas> belowCanvas = below->getInParents<Canvas>(), aboveCanvas = above->getInParents<Canvas>();
    if (belowCanvas != aboveCanvas) {
        const List<Ref<Canvas>> order = canvasesInOrder();
        return order.indexOf(belowCanvas) < order.indexOf(aboveCanvas);
    }
    // A prefix, an ancestor, comes first.
    return std::ranges::lexicographical_compare(placeInCanvas(below), placeInCanvas(above));
}

} // namespace platform
