#pragma once

#include "platform/ui/widget.h"

namespace platform {

/// The mouse, a finger, or a key that stands in for one. Points are screen pixels from the bottom left;
/// `Widget::screenToLocal` and `screenToWorld` bring them onto a widget.
struct Pointer {
    static constexpr int mouseId = -1;
    static constexpr int keyId = -2;

    int id = mouseId; ///< Otherwise the finger's.
    Vec2 position;
    Vec2 delta; ///< Since the last frame.
    Vec2 pressPosition;
};

/// A second base class for a component that wants presses: `class knob : public Component, public PointerHandler`.
/// A press goes to the frontmost graphic that takes hits, or to its nearest ancestor with a live handler, and there to
/// every live handler. All of it comes before the frame callbacks, also at time scale 0.
class PointerHandler {
public:
    virtual void onPointerDown(const Pointer& /*pointer*/) {}
    /// Wherever the pointer is by then; also when a scroll view above takes the press over. A handler that was hidden
    /// or disabled meanwhile does not get it, so let go in `onDisable` too.
    virtual void onPointerUp(const Pointer& /*pointer*/) {}
    /// After the release, if that was still over this object.
    virtual void onPointerClick(const Pointer& /*pointer*/) {}
    virtual void onPointerEnter(const Pointer& /*pointer*/) {}
    virtual void onPointerExit(const Pointer& /*pointer*/) {}

    /// This object became, or ceased to be, the `Selection`.
    virtual void onSelect() {}
    virtual void onDeselect() {}
    /// Confirmed by key or pad while selected.
    virtual void onSubmit() {}

protected:
    ~PointerHandler() = default;
};

/// Likewise for drags, which look for their own nearest handler: a button in a scroll view leaves them to the view.
class DragHandler {
public:
    virtual bool takesDrags() const { return true; }
    virtual void onDragBegin(const Pointer& /*pointer*/) {}
    /// In each frame in which the pointer moved.
    virtual void onDrag(const Pointer& /*pointer*/) {}
    virtual void onDragEnd(const Pointer& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

/// Lets a scene wire pointer events to any methods.
class PointerEvents : public Component, public PointerHandler, public DragHandler {
public:
    EventList down, up, click, enter, exit, dragBegin, drag, dragEnd;

    void onPointerDown(const Pointer&) override { down(); }
    void onPointerUp(const Pointer&) override { up(); }
    void onPointerClick(const Pointer&) override { click(); }
    void onPointerEnter(const Pointer&) override { enter(); }
    void onPointerExit(const Pointer&) override { exit(); }
    bool takesDrags() const override { return dragBegin.wiredCount() + drag.wiredCount() + dragEnd.wiredCount() > 0; }
    void onDragBegin(const Pointer&) override { dragBegin(); }
    void onDrag(const Pointer&) override { drag(); }
    void onDragEnd(const Pointer&) override { dragEnd(); }
};

struct PointerHit {
    Ref<SceneObject> object;
    Ref<Widget> widget; ///< Empty for a collider.
    float distance = 0; ///< From the camera; 0 for a canvas that is not in the world.
};

/// All that is under a screen point, front to back: graphics that take hits, and solid colliders as the main camera
/// sees them.
List<PointerHit> hitTest(Vec2 screenPoint);
/// Whether any graphic that takes hits is there.
bool isOverWidget(Vec2 screenPoint);

} // namespace platform
