#include "platform/ui/routing/hit_map.h"

#include "platform/render/camera.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placement.h"

#include <ranges>

namespace platform {
namespace {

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

float distanceFromEye(const Widget& widget, const Canvas& canvas, Vec2 screenPoint) {
    if (canvas.mode != CanvasMode::world) return 0;
    return distance(canvas.pointerCamera()->screenToRay(screenPoint).origin, widget.screenToWorld(screenPoint).value());
}

} // namespace

Ref<SceneObject> pressTarget(Ref<SceneObject> hit) {
    return nearestWith<PointerHandler>(hit, [](const PointerHandler&) { return true; });
}

Ref<SceneObject> dragTarget(Ref<SceneObject> hit) {
    return nearestWith<DragHandler>(hit, [](const DragHandler& handler) { return handler.takesDrags(); });
}

HitMap::HitMap() {
    for (const Ref<Canvas> canvas : canvasesInOrder())
        gather(*canvas->object, Mat4{}, sheets.emplace_back(Sheet{canvas}));
}

void HitMap::gather(const SceneObject& object, const Mat4& toCanvas, Sheet& sheet) {
    if (const auto group = enabledPart<WidgetGroup>(object); group && !group->takesHits) return;
    const Ref<Component> graphic = object.components().find([](Ref<Component> component) {
        const Ref<Graphic> candidate = component.as<Graphic>();
        return candidate && candidate->isEnabled() && candidate->takesHits;
    });
    if (graphic) {
        const Ref<Widget> widget = graphic.as<Graphic>()->widget();
        sheet.surfaces.push_back({widget, toCanvas, widget->rect()});
    }
    for (const Ref<SceneObject> child : object.children()) {
        if (continuesCanvas(*child)) gather(*child, toCanvas * widgetMatrix(*child), sheet);
    }
}

List<PointerHit> HitMap::hitsAt(Vec2 screenPoint) const {
    List<PointerHit> hits;
    for (const Sheet& sheet : sheets | std::views::reverse) {
        const std::optional<Ray> ray = sheet.canvas->screenToRay(screenPoint);
        if (!ray || !isSeenAt(*sheet.canvas, screenPoint)) continue;
        std::optional<float> depth; // One for the whole canvas, or rounding would shuffle its widgets.
        for (const Surface& surface : sheet.surfaces | std::views::reverse) {
            const std::optional<Vec2> local = meetWidget(surface.toCanvas, *ray);
            if (!local || !surface.rect.contains(*local) || isMaskedAt(*surface.widget->object, screenPoint)) continue;
            if (!depth) depth = distanceFromEye(*surface.widget, *sheet.canvas, screenPoint);
            hits.add({surface.widget->object, surface.widget, *depth});
        }
    }
    hits.sortBy([](const PointerHit& hit) { return hit.distance; });
    return hits;
}

Ref<SceneObject> HitMap::topAt(Vec2 screenPoint) const {
    const List<PointerHit> hits = hitsAt(screenPoint);
    return hits.empty() ? nullptr : hits[0].object;
}

std::optional<Vec2> HitMap::reach(Ref<SceneObject> object) const {
    const Ref<Widget> widget = object->getInChildren<Widget>();
    if (!widget || !object->isActive() || !widget->canvas()) return std::nullopt;
    const Rect area = widget->screenRect();
    for (float y : {0.5f, 0.2f, 0.8f}) {
        for (float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = pointIn(area, {x, y});
            const Ref<SceneObject> top = topAt(point);
            if (top == object || pressTarget(top) == object || dragTarget(top) == object) return point;
        }
    }
    return std::nullopt;
}

List<Ref<SceneObject>> HitMap::targets() const {
    List<Ref<SceneObject>> found;
    for (const Sheet& sheet : sheets) {
        for (const Surface& surface : sheet.surfaces) {
            for (const auto target : {dragTarget(surface.widget->object), pressTarget(surface.widget->object)}) {
                if (target) found.addOnce(target);
            }
        }
    }
    return found;
}

} // namespace platform
