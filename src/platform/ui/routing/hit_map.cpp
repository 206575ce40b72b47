/*
 * Finds the graphics under a screen point and the object that would take a press or drag there. A
 * new map only lists the canvases; `sheet` gathers a canvas's surfaces the first time a question
 * needs them, parents before children. Questions read canvases and surfaces in reverse, so the
 * frontmost comes first. Matrices and rectangles stay as they were when gathered, while masks,
 * viewports and cameras are read at each question, so a map must not be kept across changes to the
 * scene.
 */
#include "platform/ui/routing/hit_map.h"

#include "platform/render/camera.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placement.h"

#include <ranges>

namespace platform {
namespace {

// Climbs from `object` until some live component is a willing `Handler`. The cast goes sideways
// from the component, because the handler classes do not derive from `Component`. Past the root
// the result is empty, as it is for an empty `object`.
template <class Handler>
Ref<SceneObject> nearestWith(Ref<SceneObject> object, auto&& willing) {
    const auto handles = [&](Ref<Component> component) {
        const auto* handler = dynamic_cast<const Handler*>(component.entity());
        return handler && component->isLive() && willing(*handler);
    };
    while (object && !object->components().any(handles))
        object = object->parent();
    return object;
}

// Climbs from parent to parent up to the canvas, so a mask cuts what is below it but not its own
// object. A mask on the canvas object still counts, since the parent is tested before the climb
// ends there. The object must lie on a canvas, or the climb would run out of parents.
bool isMaskedAt(const SceneObject& object, Vec2 screenPoint) {
    if (object.get<Canvas>()) return false;
    if (const Ref<Mask> mask = enabledPart<Mask>(*object.parent())) {
        const std::optional<Vec2> local = mask->widget()->screenToLocal(screenPoint);
        if (!local || !RoundRect{mask->widget()->rect(), mask->radius}.contains(*local)) return true;
    }
    return isMaskedAt(*object.parent(), screenPoint);
}

bool isSeenAt(const Canvas& canvas, Vec2 screenPoint) {
    if (canvas.mode != CanvasMode::world) return canvas.viewport().contains(screenPoint);
    const Ref<Camera> eye = canvas.pointerCamera();
    return eye && eye->isLive() && eye->pixelRect().contains(screenPoint);
}

// Call it only after `isSeenAt` has found a camera and the ray has met the widget: neither the
// camera nor the world point is tested here.
float distanceFromEye(const Widget& widget, const Canvas& canvas, Vec2 screenPoint) {
    if (canvas.mode != CanvasMode::world) return 0;
    return distance(canvas.pointerCamera()->screenToRay(screenPoint).origin, widget.screenToWorld(screenPoint).value());
}

} // namespace

Ref<SceneObject> pressTarget(Ref<SceneObject> hit) {
    return nearestWith<PointerHandler>(hit, [](const PointerHandler&) { return true; });
}

// `PointerEvents` with no drag event wired declines, so the drag goes on up, for instance to a
// scroll view.
Ref<SceneObject> dragTarget(Ref<SceneObject> hit) {
    return nearestWith<DragHandler>(hit, [](const DragHandler& handler) { return handler.takesDrags(); });
}

// `sheets` takes its size from `canvases`, which must therefore stay declared before it.
HitMap::HitMap() : canvases(canvasesInOrder()), sheets(canvases.size()) {}

const HitMap::Sheet& HitMap::sheet(int index) const {
    std::optional<Sheet>& sheet = sheets[index];
    // The sheet is put in place first and then filled. The vector keeps its size, so the returned
    // reference lasts as long as the map.
    if (!sheet) gather(*canvases[index]->object, Mat4{}, sheet.emplace(Sheet{canvases[index]}));
    return *sheet;
}

void HitMap::gather(const SceneObject& object, const Mat4& toCanvas, Sheet& sheet) {
    // A group that takes no hits removes its whole subtree, not just its own graphic.
    if (const auto group = enabledPart<WidgetGroup>(object); group && !group->takesHits) return;
    const Ref<Component> graphic = object.components().find([](Ref<Component> component) {
        const Ref<Graphic> candidate = component.as<Graphic>();
        return candidate && candidate->isEnabled() && candidate->takesHits;
    });
    // One surface per object is enough, however many graphics it has.
    if (graphic) {
        const Ref<Widget> widget = graphic.as<Graphic>()->widget();
        sheet.surfaces.push_back({widget, toCanvas, widget->rect()});
    }
    for (const Ref<SceneObject> child : object.children()) {
        // The child's matrix goes on the right: a point is brought from the child to its parent
        // first, then on to the canvas.
        if (continuesCanvas(*child)) gather(*child, toCanvas * widgetMatrix(*child), sheet);
    }
}

void HitMap::addHits(const Sheet& sheet, Vec2 screenPoint, List<PointerHit>& hits) {
    const std::optional<Ray> ray = sheet.canvas->screenToRay(screenPoint);
    if (!ray || !isSeenAt(*sheet.canvas, screenPoint)) return;
    std::optional<float> depth; // One for the whole canvas, or rounding would shuffle its widgets.
    for (const Surface& surface : sheet.surfaces | std::views::reverse) {
        const std::optional<Vec2> local = meetWidget(surface.toCanvas, *ray);
        // The mask test climbs the tree, so it comes last, for surfaces that the point really
        // meets.
        if (!local || !surface.rect.contains(*local) || isMaskedAt(*surface.widget->object, screenPoint)) continue;
        if (!depth) depth = distanceFromEye(*surface.widget, *sheet.canvas, screenPoint);
        hits.add({surface.widget->object, surface.widget, *depth});
    }
}

List<PointerHit> HitMap::hitsAt(Vec2 screenPoint) const {
    List<PointerHit> hits;
    // Canvases outside the world all have distance 0, so their order comes from this loop, and the
    // sort must leave ties as they are.
    for (int index = canvases.size() - 1; index >= 0; --index)
        addHits(sheet(index), screenPoint, hits);
    hits.sortBy([](const PointerHit& hit) { return hit.distance; });
    return hits;
}

// The first of `hitsAt`: the nearest, and of those as near the frontmost. What is not on a canvas in the world is 0
// from the eye, so the first hit on such a canvas is the top, and the canvases behind it are never gathered: a
// pointer asks as it moves, in every frame that the mouse does.
Ref<SceneObject> HitMap::topAt(Vec2 screenPoint) const {
    std::optional<PointerHit> top;
    for (int index = canvases.size() - 1; index >= 0 && !(top && top->distance <= 0); --index) {
        List<PointerHit> hits;
        addHits(sheet(index), screenPoint, hits);
        // Strictly nearer, so that a tie stays with the canvas in front: after a hit at 3, another
        // at 3 changes nothing, but one at 2 takes over.
        for (const PointerHit& hit : hits)
            if (!top || hit.distance < top->distance) top = hit;
    }
    return top ? top->object : nullptr;
}

std::optional<Vec2> HitMap::reach(Ref<SceneObject> object) const {
    const Ref<Widget> widget = object->getInChildren<Widget>();
    if (!widget || !object->isActive() || !widget->canvas()) return std::nullopt;
    const Rect area = widget->screenRect();
    // Tries nine points, the centre first and then the rest of the middle row, so a partly covered
    // widget can still be reached.
    for (float y : {0.5f, 0.2f, 0.8f}) {
        for (float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = pointIn(area, {x, y});
            const Ref<SceneObject> top = topAt(point);
            // The top is often a child, such as a label on a button, so whoever handles its
            // presses or drags counts too.
            if (top == object || pressTarget(top) == object || dragTarget(top) == object) return point;
        }
    }
    return std::nullopt;
}

List<Ref<SceneObject>> HitMap::targets() const {
    List<Ref<SceneObject>> found;
    for (int index = 0; index < canvases.size(); ++index) {
        for (const Surface& surface : sheet(index).surfaces) {
            // The drag target is often an ancestor, such as a scroll view behind its button, so it
            // is added first to keep the list back to front.
            for (const auto target : {dragTarget(surface.widget->object), pressTarget(surface.widget->object)}) {
                if (target) found.addOnce(target);
            }
        }
    }
    return found;
}

} // namespace platform
