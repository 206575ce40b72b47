// Brings the mouse and the fingers to the widgets under them.

#include "platform/input/input.h"
#include "platform/ui/routing/hit_map.h"
#include "platform/ui/scroll_view.h"

namespace platform {
namespace {

/// One pointer, with what it is over and what it holds.
class PointerTrack {
public:
    PointerTrack(int id, Vec2 position) : pointer{.id = id, .position = position} {}

    int id() const { return pointer.id; }

    void moveTo(Vec2 position) {
        pointer.delta = position - pointer.position;
        pointer.position = position;
        hover(HitMap().topAt(position));
        if (dragged && pointer.delta != Vec2::zero) drag();
    }

    void press() {
        pointer.pressPosition = pointer.position;
        pressed = pressTarget(over);
        dragged = dragTarget(over);
        if (over) Selection::set(nullptr);
        tell(pressed, &PointerHandler::onPointerDown);
    }

    void release() {
        const Ref<SceneObject> clicked = pressTarget(over) == pressed ? pressed : nullptr;
        letGo();
        tell(clicked, &PointerHandler::onPointerClick);
    }

    /// Ends whatever it does, without a click.
    void leave() {
        letGo();
        hover(nullptr);
    }

    void turnWheel(float notches) {
        const Ref<ScrollView> view = over ? over->getInParents<ScrollView>() : nullptr;
        if (view && view->isLive()) guarded(view.get(), "a pointer event", [&] { view->turnWheel(notches); });
    }

private:
    template <class Handler>
    void tell(Ref<SceneObject> object, void (Handler::*event)(const Pointer&)) const {
        tellHandlers<Handler>(object, [&](Handler& handler) { (handler.*event)(pointer); });
    }

    /// Being over an object is being over all its ancestors.
    void hover(Ref<SceneObject> top) {
        over = top;
        List<Ref<SceneObject>> now;
        for (; top; top = top->parent())
            now.add(top);
        const List<Ref<SceneObject>> before = std::exchange(entered, now);
        for (const Ref<SceneObject> object : before) {
            if (!now.contains(object)) tell(object, &PointerHandler::onPointerExit);
        }
        for (const Ref<SceneObject> object : now) {
            if (!before.contains(object)) tell(object, &PointerHandler::onPointerEnter);
        }
    }

    void drag() {
        if (!dragging && pressed && pressed != dragged) {
            // A finger that means to press a button in a scroll view is never quite still.
            constexpr float tolerance = 1.0f / 60; // of the screen's height
            if (distance(pointer.position, pointer.pressPosition) < tolerance * appSettings().screenHeight) return;
            tell(std::exchange(pressed, nullptr), &PointerHandler::onPointerUp);
        }
        if (!std::exchange(dragging, true)) tell(dragged, &DragHandler::onDragBegin);
        tell(dragged, &DragHandler::onDrag);
    }

    void letGo() {
        tell(std::exchange(pressed, nullptr), &PointerHandler::onPointerUp);
        if (std::exchange(dragging, false)) tell(dragged, &DragHandler::onDragEnd);
        dragged = nullptr;
    }

    Pointer pointer;
    Ref<SceneObject> over;
    List<Ref<SceneObject>> entered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool dragging = false;
};

class PointerRouter {
public:
    void route() {
        for (const Touch& touch : List(Input::touches()))
            routeFinger(touch);
        routeMouse();
    }

private:
    void routeFinger(const Touch& touch) {
        if (touch.phase == TouchPhase::began) {
            fingers.add({touch.fingerId, touch.position});
            // A hand on the screen is off the mouse: its hover waits until it moves or clicks again.
            mouseInUse = false;
        }
        const int index = fingers.indexWhere([&](const PointerTrack& finger) { return finger.id() == touch.fingerId; });
        if (index < 0) return;
        PointerTrack& finger = fingers[index];
        finger.moveTo(touch.position);
        if (touch.phase == TouchPhase::began) finger.press();
        if (touch.phase == TouchPhase::ended) finger.release();
        if (!touch.isOver()) return;
        finger.leave();
        fingers.removeAt(index);
    }

    void routeMouse() {
        takeOverFromTheMouse();
        const bool moved = std::exchange(lastMousePosition, Input::mousePosition()) != Input::mousePosition();
        // The game places the cursor too, as a pad's does, with no motion of the mouse's own.
        const bool movedByHand = moved && (Input::mouseDelta() != Vec2::zero || !mouseAwaitsHand);
        if (movedByHand && Input::touches().empty() && !appSettings().touch) mouseInUse = true;
        if (Input::pressed(Key::Mouse0) || Input::wheel() != 0) mouseInUse = true;
        if (mouseInUse) mouseAwaitsHand = false;
        if (!mouseInUse || Input::cursorLocked()) return mouse.leave();

        mouse.moveTo(Input::mousePosition());
        if (Input::pressed(Key::Mouse0)) mouse.press();
        if (Input::released(Key::Mouse0)) mouse.release();
        if (Input::wheel() != 0) mouse.turnWheel(Input::wheel());
    }

    /// A control chosen by the arrows, the d-pad or the menu's own choice takes over from the mouse, whose hover
    /// waits until a hand moves it or it clicks: a pad's cursor, which the game glides to the middle of the screen
    /// as a menu opens, lit another control than the ring stood on, and two looked chosen.
    void takeOverFromTheMouse() {
        const Ref<SceneObject> selected = Selection::current();
        if (selected && selected != lastSelection) {
            mouseInUse = false;
            mouseAwaitsHand = true;
        }
        lastSelection = selected;
    }

    List<PointerTrack> fingers;
    PointerTrack mouse{Pointer::mouseId, {}};
    Vec2 lastMousePosition;
    Ref<SceneObject> lastSelection;
    bool mouseInUse = false;
    bool mouseAwaitsHand = false;
};

} // namespace

PHASE_TASK(pointers, 0, PointerRouter, route);

} // namespace platform
