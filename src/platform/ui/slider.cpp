/*
 * Turns presses, drags and arrows into a fraction of the way along a rail, and that into a value.
 * A press notes where the handle was taken, a drag works out the new fraction from it, and an
 * arrow adds a step. Changes end in `setValue`, where the derived class's `allowed` limits the
 * value and its `arrange` moves the handle.
 */
#include "platform/ui/slider.h"

namespace platform {

ENUM(Direction, right, left, up, down);
COMPONENT(Track, BASE(Selectable), ORDER(-80), PROPERTIES(value), FIELDS(direction, handle, onValueChanged),
          METHODS(setValue));
COMPONENT(Slider, BASE(Track), ORDER(-80), FIELDS(minValue, maxValue, wholeNumbers, fill));
COMPONENT(ScrollBar, BASE(Track), ORDER(-80), FIELDS((handleSize, "", 0, 1), (steps, "", 0)));

void Track::setValue(float wanted) {
    const float before = value();
    setValueSilently(wanted);
    // Compared after `allowed`, so a drag that rounds to the same step raises nothing. The handle
    // is arranged first, so listeners find it in place.
    if (value() == before) return;
    arrange();
    onValueChanged(value());
}

// The array has to keep the order of `Direction`.
Vec2 Track::axis() const { return std::array{Vec2::right, Vec2::left, Vec2::up, Vec2::down}[std::size_t(direction)]; }

void Track::span(Ref<Widget> part, float from, float to) const {
    if (!part) return;
    const bool reversed = dot(axis(), Vec2::one) < 0;
    // Left and down run against the anchors, so the span is mirrored: 0 to 0.25 becomes 0.75 to 1.
    const float low = reversed ? 1 - to : from;
    const float high = reversed ? 1 - from : to;
    const Vec2 min = part->anchorMin();
    const Vec2 max = part->anchorMax();
    axis().x != 0 ? part->setAnchors({low, min.y}, {high, max.y}) : part->setAnchors({min.x, low}, {max.x, high});
}

/// How far along the rail a screen point is; beyond 0..1 past its ends.
std::optional<float> Track::wayTo(Vec2 screenPoint) const {
    const Ref<Widget> rail = handle ? handle->object->parent()->getInParents<Widget>() : widget();
    const std::optional<Vec2> local = rail->screenToLocal(screenPoint);
    const float length = std::abs(dot(rail->rect().size(), axis()));
    if (!local || length == 0) return std::nullopt;
    // Measured from the centre, so the axis's sign covers both ways: with `left` on a rail 200
    // long, a point 50 left of the centre gives 50 / 200 + 0.5 = 0.75.
    return dot(*local - rail->rect().center(), axis()) / length + 0.5f;
}

void Track::onPointerDown(const Pointer& pointer) {
    Selectable::onPointerDown(pointer);
    const std::optional<float> way = wayTo(pointer.position);
    if (!interactable || !way) return;
    const bool onHandle = handle && handle->containsScreenPoint(pointer.position);
    // A handle of length 0.2 at fraction 0.5 starts at 0.4; taken at 0.45, its grip is 0.05, and
    // `onDrag` subtracts that so it does not jump. A press beside the handle takes it by its
    // middle and moves it there at once.
    grip = onHandle ? *way - fraction() * (1 - handleLength()) : handleLength() / 2;
    if (!onHandle) onDrag(pointer);
}

void Track::onDrag(const Pointer& pointer) {
    const std::optional<float> way = wayTo(pointer.position);
    // The handle's start can travel only what its length leaves free. One that fills the rail
    // stays put, as this would divide by zero.
    if (way && handleLength() < 1) setFraction((*way - grip) / (1 - handleLength()));
}

bool Track::adjust(Vec2 arrow) {
    const float along = dot(arrow, axis());
    if (along != 0) setFraction(fraction() + along * arrowStep());
    return along != 0;
}

float Slider::allowed(float value) const {
    return clamp(wholeNumbers ? std::nearbyint(value) : value, minValue, maxValue);
}

// One whole number as a fraction: 0.1 for a range of 0 to 10. The lower limit of 1 avoids dividing
// by an empty range.
float Slider::arrowStep() const { return wholeNumbers ? 1 / std::max(maxValue - minValue, 1.0f) : 0.1f; }

void Slider::arrange() {
    span(fill, 0, fraction());
    span(handle, fraction(), fraction());
}

float ScrollBar::allowed(float value) const {
    // With 5 steps, 0.6 * 4 = 2.4 rounds to 2, which gives 0.5.
    return steps > 1 ? std::round(clamp01(value) * float(steps - 1)) / float(steps - 1) : clamp01(value);
}

void ScrollBar::onPointerDown(const Pointer& pointer) {
    // A switch only counts the press here and flips on the click; moving to the pointer as well
    // could change it twice.
    isSwitch() ? Selectable::onPointerDown(pointer) : Track::onPointerDown(pointer);
}

void ScrollBar::onSubmit() {
    if (isSwitch() && interactable) setValue(1 - value());
}

void ScrollBar::arrange() {
    const float start = value() * (1 - handleLength());
    span(handle, start, start + handleLength());
}

} // namespace platform
