// Hands the canvases and the texts in the world to the renderer.

#include "platform/render/camera.h"
#include "platform/ui/drawing/glyph_atlas.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/placement.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

/// What a group or a control's state does to the object and all below it.
Painter withStates(const SceneObject& object, Painter painter) {
    // Tints multiply down the tree, so a group fades everything below it.
    if (const auto group = enabledPart<WidgetGroup>(object)) painter = painter.tinted({1, 1, 1, group->alpha});
    if (const auto control = enabledPart<Selectable>(object)) {
        const float scale = control->drawnScale();
        // Scaling works about the origin, so this shift keeps the control's centre in place. With
        // the centre at 100 and a scale of 0.9, the shift is 10, and 100 * 0.9 + 10 is 100 again.
        const Vec3 shift = Vec3::from(control->widget()->rect().center()) * (1 - scale);
        painter = painter.tinted(control->tint()).transformed(Mat4::fromPose(shift, Quat::identity, Vec3::one * scale));
    }
    return painter;
}

void paintTree(const SceneObject& object, const Painter& inherited) {
    Painter painter = withStates(object, inherited);
    // Skips the children too, since they inherit this painter.
    if (painter.isInvisible()) return;
    // Each part is guarded separately.
    forEachPart(object, [&](WidgetPart& part) { guarded(&part, "drawing", [&] { part.paint(painter); }); });
    const Ref<Mask> mask = enabledPart<Mask>(object);
    // The mask clips only the children; the object's own parts, before and after them, use the
    // unclipped painter.
    const Painter inside = mask ? painter.clippedTo({mask->widget()->rect(), mask->radius}) : painter;
    for (const Ref<SceneObject> child : object.children()) {
        if (continuesCanvas(*child)) paintTree(*child, inside.transformed(widgetMatrix(*child)));
    }
    // Runs after the whole subtree, so this lies on top of the children.
    forEachPart(object, [&](WidgetPart& part) { guarded(&part, "drawing", [&] { part.paintOver(painter); }); });
}

Painter startInWorld(FlatDrawing& drawing, const SceneObject& object) {
    drawing.space = FlatSpace::world;
    drawing.toWorld = object.worldMatrix();
    drawing.layer = object.layer();
    return {drawing, Mat4{}, 1};
}

Painter startOnScreen(FlatDrawing& drawing, const Canvas& canvas) {
    drawing.space = canvas.isDrawnByCamera() ? FlatSpace::camera : FlatSpace::overlay;
    drawing.camera = canvas.pointerCamera().get();
    // Half the viewport's size, not its centre on the screen: positions here count from the
    // viewport's own corner. Canvas coordinates start in the middle, so this moves them there. The
    // zero z scale flattens the tree.
    const Vec3 middle = Vec3::from(canvas.viewport().size() / 2);
    return {drawing, Mat4::fromPose(middle, Quat::identity, {canvas.scale(), canvas.scale(), 0}), canvas.scale()};
}

void drawInterface(std::vector<FlatDrawing>& drawings) {
    // Must come before any text is painted, as it may discard glyphs that drawings would still
    // point to.
    appWide<GlyphAtlas>().beginDrawing();
    for (const Ref<Canvas> canvas : canvasesInOrder()) {
        // The reference holds only until the next emplace_back, which may move the elements, so
        // each tree is painted completely before the next drawing is added.
        FlatDrawing& drawing = drawings.emplace_back();
        drawing.order = canvas->order;
        const bool inWorld = canvas->mode == CanvasMode::world;
        paintTree(*canvas->object, inWorld ? startInWorld(drawing, *canvas->object) : startOnScreen(drawing, *canvas));
    }
    for (const Ref<WorldText> text : findAllComponents<WorldText>()) {
        if (!text->isLive()) continue;
        FlatDrawing& drawing = drawings.emplace_back();
        // These drawings keep the default order, as no canvas sets one for them.
        drawing.throughWalls = text->throughWalls;
        Painter painter = startInWorld(drawing, *text->object);
        guarded(text.get(), "drawing", [&] { text->paint(painter); });
    }
}

[[maybe_unused]] const bool registered = addFlatSource(drawInterface);

} // namespace

} // namespace platform
