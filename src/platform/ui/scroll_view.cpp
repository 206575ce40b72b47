/*
 * Slides a content widget behind a window. Drags, the wheel, `reveal`, `setPosition` and the glide
 * after a drag all end in `moveContent`, which keeps to the limits and the permitted axes. Drags
 * build up `velocity`, which `onFrame` spends once the finger is gone; the other ways of moving
 * clear it, so that no old glide carries the content off. `arrange` lets the bars move the content
 * and then sets the bars from it.
 */
#include "platform/ui/scroll_view.h"

namespace platform {

COMPONENT(ScrollView, BASE(WidgetPart), ORDER(-80),
          FIELDS(content, horizontal, vertical, clamped, (glideRetention, "", 0, 1), horizontalBar, verticalBar),
          METHODS(setHorizontalPosition, setVerticalPosition));

namespace {

// In canvas units.
constexpr float wheelStep = 80;
constexpr float revealMargin = 16;
// Damping alone never brings the speed to 0, so below this the glide stops.
constexpr float restingSpeed = 5;

/// How far `low`..`high` must move to lie within `min`..`max`.
float shiftInto(float low, float high, float min, float max) {
    // With limits 0 to 100, a span of 50 to 150 gives -50 and one of -20 to 80 gives 20. If the
    // span sticks out at both ends, the low end wins.
    return low < min ? min - low : std::min(max - high, 0.0f);
}

void showOn(Ref<ScrollBar> bar, float position, float visible, float excess) {
    if (!bar) return;
    bar->object->setActive(excess > 0);
    if (excess <= 0) return;
    // A window of 200 with an excess of 600 gives a handle of 0.25.
    bar->handleSize = visible / (visible + excess);
    bar->setValueSilently(position);
    bar->arrange();
}

Vec2 valuesOf(Ref<ScrollBar> horizontal, Ref<ScrollBar> vertical) {
    return {horizontal ? horizontal->value() : 0, vertical ? vertical->value() : 0};
}

} // namespace

// The search starts at the content's parent, so the content can never be its own window.
Ref<Widget> ScrollView::window() const { return content->object->parent()->getInParents<Widget>(); }

Vec2 ScrollView::excess() const {
    const Vec2 more = content->rect().size() - window()->rect().size();
    return {std::max(more.x, 0.0f), std::max(more.y, 0.0f)};
}

Vec2 ScrollView::position() const {
    const Vec2 passed = window()->rect().min() - content->rectInParent().min();
    const Vec2 range = excess();
    // 0 is left or bottom, 1 is right or top. Content that fits in height counts as being at the
    // top, which also avoids dividing by 0.
    return {inverseLerp(0, range.x, passed.x), range.y > 0 ? clamp01(passed.y / range.y) : 1};
}

void ScrollView::setPosition(Vec2 position) {
    // The excess below depends on the content's size, so the layout must come first.
    content->layOut();
    const Vec2 corner = window()->rect().min() - scaled(excess(), {clamp01(position.x), clamp01(position.y)});
    velocity = {};
    moveContent(corner - content->rectInParent().min());
}

void ScrollView::moveContent(Vec2 step) {
    if (clamped) {
        // Content that fits rests where its pivot says.
        const Rect frame = window()->rect();
        const Rect now = content->rectInParent();
        const Vec2 range = excess();
        // For larger content the scaled part is 0, and its lower corner may range from the
        // window's corner down to `range` below it. For smaller content `range` is 0 and both
        // limits meet: 120 in a window of 200 with pivot 1 rests at 80.
        const Vec2 highest = frame.min() + scaled(frame.size() + range - now.size(), content->pivot());
        const Vec2 wanted = now.min() + step;
        step = Vec2{clamp(wanted.x, highest.x - range.x, highest.x), clamp(wanted.y, highest.y - range.y, highest.y)} -
               now.min();
    }
    content->setOffset(content->offset() + Vec2{horizontal ? step.x : 0, vertical ? step.y : 0});
}

void ScrollView::reveal(Ref<Widget> widget) {
    const Rect shown = widget->screenRect();
    // The way leads over the screen because the widget may sit at any depth in the content.
    const std::optional<Vec2> low = window()->screenToLocal(shown.min());
    const std::optional<Vec2> high = window()->screenToLocal(shown.max());
    if (!low || !high) return;
    const Rect frame = window()->rect();
    velocity = {};
    moveContent({shiftInto(low->x - revealMargin, high->x + revealMargin, frame.x, frame.max().x),
                 shiftInto(low->y - revealMargin, high->y + revealMargin, frame.y, frame.max().y)});
}

void ScrollView::turnWheel(float notches) {
    velocity = {};
    // A positive turn moves the content down and so shows what is above; the wheel works sideways
    // only if the view does not scroll vertically.
    moveContent((vertical ? Vec2::down : Vec2::right) * (notches * wheelStep));
}

void ScrollView::onDragBegin(const Pointer&) {
    dragging = true;
    velocity = {};
}

void ScrollView::onDrag(const Pointer& pointer) {
    const std::optional<Vec2> from = window()->screenToLocal(pointer.position - pointer.delta);
    const std::optional<Vec2> to = window()->screenToLocal(pointer.position);
    if (!from || !to) return;
    // Summed until `onFrame`, and in full even where the limits stop the content.
    dragged += *to - *from;
    moveContent(*to - *from);
}

void ScrollView::onDragEnd(const Pointer&) { dragging = false; }

void ScrollView::onDisable() {
    // A disabled handler gets no `onDragEnd`, so the drag has to end here.
    dragging = false;
    velocity = {};
}

void ScrollView::onFrame() {
    const float elapsed = Clock::realFrameTime();
    if (dragging && elapsed > 0) {
        constexpr float responsiveness = 12; // a second; evens out a finger's jitter
        // At 60 frames a second each frame goes a fifth of the way to the finger's present speed.
        // Frames without motion count as 0, so a finger that rests before it lifts leaves little
        // glide.
        velocity = lerp(velocity, dragged / elapsed, elapsed * responsiveness);
    } else if (velocity.length() > restingSpeed) {
        // Retention is per second, whatever the frame rate: 0.25 leaves half the speed after half
        // a second.
        velocity *= std::pow(glideRetention, elapsed);
        moveContent(velocity * elapsed);
    }
    dragged = {};
}

void ScrollView::arrange() {
    if (!content) return;
    // The bars are read before `updateBars` writes them, or a player's move of a handle would be
    // lost. The empty step between brings the content back within its limits after a change of
    // size.
    followBars();
    moveContent({});
    updateBars();
}

void ScrollView::followBars() {
    // Until the bars have been set once, their values say nothing about the player and must not
    // scroll the content.
    if (!barValues) return;
    const Vec2 now = valuesOf(horizontalBar, verticalBar);
    if (now.x != barValues->x) setHorizontalPosition(now.x);
    if (now.y != barValues->y) setVerticalPosition(now.y);
}

void ScrollView::updateBars() {
    const Vec2 visible = window()->rect().size();
    showOn(horizontalBar, position().x, visible.x, excess().x);
    showOn(verticalBar, position().y, visible.y, excess().y);
    // Read back from the bars, so that whatever a bar made of the value does not look like a move
    // next time.
    barValues = valuesOf(horizontalBar, verticalBar);
}

} // namespace platform
