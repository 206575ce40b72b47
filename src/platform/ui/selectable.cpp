/*
 * Turns pointer events into a press count and a hover flag, and draws the control's tint and ring
 * from them. The handlers only change those two, while `tint` and `paintOver` read them afresh
 * whenever they are asked. The selected object is kept once for the whole application, outside the
 * controls, so a control that is disabled has to take itself out of it.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/drawing/painter.h"
#include "platform/ui/image.h"
#include "platform/ui/routing/hit_map.h"
#include "platform/ui/routing/walking.h"

namespace platform {

COMPONENT(Selectable, BASE(WidgetPart), ORDER(-80),
          FIELDS(interactable, walkable, preferred, (pressedScale, "", 0), up, down, left, right),
          METHODS(setInteractable, select));

namespace {

constexpr Color unusableTint{0.7f, 0.7f, 0.75f, 0.5f};
constexpr Color pressedTint{0.8f, 0.8f, 0.8f};
constexpr Color hoveredTint{1.3f, 1.3f, 1.3f};

// The ring round the focused control, and the fainter one round a control under the mouse, in canvas units.
constexpr float ringGap = 3;
constexpr float ringWidth = 3;
constexpr float ringGlow = 10;
constexpr float hoverRingWidth = 2;
constexpr Color hoverRingColor = Color::white.withAlpha(0.6f);
constexpr float plainRingRadius = 10;

struct Selected {
    Ref<SceneObject> object;
};

} // namespace

Ref<SceneObject> Selection::current() {
    const Ref<SceneObject> object = appWide<Selected>().object;
    return object && object->isActive() ? object : nullptr;
}

void Selection::set(Ref<SceneObject> object) {
    // The new object is stored before either side is told, so a handler that reads the selection
    // finds the change already made. Setting the same object again tells nobody.
    const Ref<SceneObject> before = std::exchange(appWide<Selected>().object, object);
    if (before == object) return;
    tellHandlers<PointerHandler>(before, [](PointerHandler& handler) { handler.onDeselect(); });
    tellHandlers<PointerHandler>(object, [](PointerHandler& handler) { handler.onSelect(); });
}

void Selectable::select() { Selection::set(object); }

Ref<Selectable> Selectable::neighbour(Vec2 direction) {
    const List<Ref<Selectable>> controls = walkableControls();
    // Up and down win over left and right, and a zero direction counts as right. A named control
    // that is not walkable now gives way to the nearest one.
    const Ref<Selectable> named = direction.y > 0 ? up : direction.y < 0 ? down : direction.x < 0 ? left : right;
    return controls.contains(named) ? named : nearestControl(*this, direction, controls);
}

Color Selectable::tint() const {
    if (!interactable) return unusableTint;
    return isPressed() ? pressedTint : hovered ? hoveredTint : Color::white;
}

void Selectable::onDisable() {
    presses = 0;
    hovered = false;
    // Compares the stored object, not `Selection::current()`, which is empty for an inactive one:
    // the object would stay stored and be selected again once shown.
    if (appWide<Selected>().object == object) Selection::set(nullptr);
}

void Selectable::onPointerDown(const Pointer&) { ++presses; }
// Held at 0, as a release may come after `onDisable` has dropped its press. From -1, the next
// press would only reach 0 and not show.
void Selectable::onPointerUp(const Pointer&) { presses = std::max(presses - 1, 0); }
void Selectable::onPointerEnter(const Pointer&) { hovered = true; }
void Selectable::onPointerExit(const Pointer&) { hovered = false; }

bool Selectable::isFocused() const {
    // Only the selection or a main control can be, and looking for the main one costs more.
    if (!preferred && Selection::current() != object) return false;
    const Ref<Selectable> focus = focusedControl();
    return focus && focus->object == object;
}

void Selectable::paintOver(Painter& painter) {
    const bool focused = isFocused();
    if (!focused && !(hovered && interactable)) return;
    const Ref<Image> face = object->get<Image>();
    const RoundRect own{widget()->rect(), face && face->radius > 0 ? face->radius : plainRingRadius};
    // A negative inset grows the shape: by 3 + 2 = 5 units here, and by 3 + 3 = 6 for the focus
    // ring.
    if (!focused) return painter.stroke(own.inset(-ringGap - hoverRingWidth), hoverRingWidth, hoverRingColor);
    const RoundRect ring = own.inset(-ringGap - ringWidth);
    painter.glow(ring, ringGlow, Color::white.withAlpha(0.3f));
    painter.stroke(ring, ringWidth, Color::white);
}

} // namespace platform
