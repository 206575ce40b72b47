#pragma once

// Geometry that drawing and hit testing share. It works from local poses alone, so a canvas on a moving object is
// steady.

#include "platform/ui/canvas.h"

namespace platform {

/// The object's local pose. Widgets are flat, so a z scale of 0 does them no harm.
Mat4 widgetMatrix(const SceneObject& object);
/// From the object's own space to that of its canvas.
Mat4 matrixToCanvas(Ref<SceneObject> object);
/// The same, with the canvas that it leads to, found on the same walk up: empty for an object on none.
Mat4 matrixToCanvas(Ref<SceneObject> object, Ref<Canvas>& canvas);
/// Where a ray in canvas space meets a widget's plane, in the widget's space.
std::optional<Vec2> meetWidget(const Mat4& toCanvas, const Ray& ray);
/// Shown, and not the root of another canvas.
bool continuesCanvas(const SceneObject& child);
/// The live canvases from back to front.
List<Ref<Canvas>> canvasesInOrder();
/// Puts the branch of its canvas that holds the object over the rest of that canvas, where it is drawn and hit last.
/// The order within the branch stays as laid out, so a menu keeps its own button beneath its panel.
void bringToFront(Ref<SceneObject> object);
/// The same branch beneath the rest of its canvas.
void sendToBack(Ref<SceneObject> object);
/// Whether `below` is drawn before `above`, and so beneath it where they meet: by their canvases' order, and on one
/// canvas by their places in its tree, a parent before its children and a sibling before those after it.
bool drawnBefore(Ref<SceneObject> below, Ref<SceneObject> above);

/// The object's component of that type, if it is enabled.
template <class T>
Ref<T> enabledPart(const SceneObject& object) {
    const Ref<T> part = object.get<T>();
    return part && part->isEnabled() ? part : nullptr;
}

/// Calls `call` for each enabled `WidgetPart` of the object.
void forEachPart(const SceneObject& object, auto&& call) {
    // By listing rather than by a cast, which took a tenth of a frame in a scene of many canvases.
    for (const Ref<Component> component : object.components()) {
        if (!component || !component->listing().isA(listingOf<WidgetPart>)) continue;
        if (const auto part = Ref<WidgetPart>::assume(component); part->isEnabled()) call(*part);
    }
}

} // namespace platform
