#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace platform {

/// The object that handles a press on `hit`, or a drag that starts there: itself or an ancestor. Else empty.
Ref<SceneObject> pressTarget(Ref<SceneObject> hit);
Ref<SceneObject> dragTarget(Ref<SceneObject> hit);

/// Calls `call(handler)`, guarded, for each live component of `object` that is a `Handler`. They may change anything.
template <class Handler>
void tellHandlers(Ref<SceneObject> object, auto&& call) {
    if (!object) return;
    for (const Ref<Component> component : List(object->components())) {
        auto* handler = dynamic_cast<Handler*>(component.entity());
        if (handler && component->isLive()) guarded(component.get(), "a pointer event", [&] { call(*handler); });
    }
}

/// Where the graphics that take hits are at this moment. Make one for a batch of questions, and call no handler
/// between them. Each canvas's graphics are gathered when a question first needs them.
class HitMap {
public:
    HitMap();

    /// Front to back.
    List<PointerHit> hitsAt(Vec2 screenPoint) const;
    Ref<SceneObject> topAt(Vec2 screenPoint) const;
    /// A screen point, the centre if possible, where a press reaches `object`.
    std::optional<Vec2> reach(Ref<SceneObject> object) const;
    /// The objects that handle presses or drags on these graphics, covered or not, back to front.
    List<Ref<SceneObject>> targets() const;

private:
    struct Surface {
        Ref<Widget> widget;
        Mat4 toCanvas;
        Rect rect;
    };
    struct Sheet {
        Ref<Canvas> canvas;
        std::vector<Surface> surfaces; ///< Back to front, as are the sheets.
    };

    static void gather(const SceneObject& object, const Mat4& toCanvas, Sheet& sheet);
    /// That of `canvases[index]`.
    const Sheet& sheet(int index) const;
    /// Adds those of the sheet under the point, front to back, with the sheet's distance from the eye.
    static void addHits(const Sheet& sheet, Vec2 screenPoint, List<PointerHit>& hits);

    List<Ref<Canvas>> canvases; ///< Back to front.
    mutable std::vector<std::optional<Sheet>> sheets;
};

} // namespace platform
