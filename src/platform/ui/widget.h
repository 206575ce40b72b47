#pragma once

#include "platform/core.h"

namespace platform {

class Canvas;
class Painter;

/// Where a widget hangs in its parent. Its pivot goes to the same place, so "topLeft" with offset [20, -20] leaves a
/// margin of 20. The `fill` ones stretch: along the named edge, across or down the middle, or both ways.
enum class Anchor {
    center,
    left,
    right,
    top,
    bottom,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
    fill,
    fillLeft,
    fillRight,
    fillTop,
    fillBottom,
    fillAcross,
    fillDown
};

/// The anchor's pivot: (0, 0) is the bottom left and (1, 1) the top right.
Vec2 pivotOf(Anchor anchor);
/// The point of `rect` at such a fraction.
constexpr Vec2 pointIn(const Rect& rect, Vec2 fraction) { return rect.min() + scaled(rect.size(), fraction); }

/// The rectangle of an object on a canvas, in canvas units with y up. The object's position is the rectangle's pivot,
/// and either may be written: moving the object changes `offset`. Rotation and scale are the object's.
class Widget : public Component {
public:
    bool ignoresLayout = false; ///< A list or grid on the parent leaves it alone.

    /// From the anchors to the pivot: the anchored position.
    Vec2 offset() const;
    void setOffset(Vec2 offset);
    /// What is added to the span of the anchors: the plain size, unless the widget stretches.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    /// Fractions of the parent's rectangle.
    Vec2 anchorMin() const;
    Vec2 anchorMax() const;
    void setAnchors(Vec2 min, Vec2 max);
    /// Sets the anchors and the pivot.
    void setAnchor(Anchor anchor);
    /// A fraction of its own rectangle.
    Vec2 pivot() const;
    void setPivot(Vec2 pivot);

    /// In the object's own space, so around the pivot.
    Rect rect() const;
    /// In the parent's space, leaving out rotation and scale.
    Rect rectInParent() const;
    /// The pixels that it covers.
    Rect screenRect() const { return screenRectOf(rect()); }
    /// The pixels that a rectangle in the object's own space covers, such as what a part paints past its edge.
    Rect screenRectOf(const Rect& local) const;
    /// The point of the widget's plane under a screen point, in the object's own space; nothing if the view misses it.
    std::optional<Vec2> screenToLocal(Vec2 screenPoint) const;
    /// The same point in the world, which on an overlay canvas is the screen point again.
    std::optional<Vec3> screenToWorld(Vec2 screenPoint) const;
    bool containsScreenPoint(Vec2 screenPoint) const;
    Ref<Canvas> canvas() const;

    /// Runs the lists, grids and growing texts from here down now, rather than at the end of the frame.
    void layOut(Search search = Search::activeOnly);
    /// For lists and grids: takes up `cell` of the parent's space. Until the cell changes, it may be moved freely.
    void occupy(const Rect& cell);

    void onCreate() override;
    void onFieldsChanged() override { placeSubtree(); }

private:
    LISTS_PRIVATE(Widget);

    static constexpr float unset = std::numeric_limits<float>::quiet_NaN();

    /// What a layout needs of an object's components.
    struct Parts;
    static Parts partsOf(const SceneObject& object);
    /// `room` is the rectangle of the nearest widget above `object`, worked out once for all of its children, and
    /// `parts` are the object's.
    static void layOutFrom(SceneObject& object, Search search, const Rect& room, const Parts& parts);
    /// The anchors and the pivot, those that follow `anchor_` taken from it.
    struct Frame {
        Vec2 min, max, pivot;
    };
    Frame frame() const;
    Rect parentRect() const;
    Vec2 anchorPoint() const { return anchorPointIn(parentRect()); }
    void place() { placeIn(parentRect()); }
    void placeSubtree();
    // The same, given the parent's rectangle.
    Vec2 anchorPointIn(const Rect& room) const;
    Rect rectIn(const Rect& room) const;
    Vec2 offsetIn(const Rect& room) const;
    void setOffsetIn(Vec2 offset, const Rect& room);
    /// The same, on an object known to be no canvas.
    void moveTo(Vec2 offset, const Rect& room);
    void placeIn(const Rect& room) { setOffsetIn(offsetIn(room), room); }

    Anchor anchor_ = Anchor::center;
    Vec2 offset_;
    Vec2 size_;
    Vec2 anchorMin_{unset, unset}; ///< These three follow `anchor_` until they are set.
    Vec2 anchorMax_{unset, unset};
    Vec2 pivot_{unset, unset};

    bool placed = false;
    Vec2 placedAt; ///< The local position that `offset_` stands for; a difference means that the object was moved.
    Ref<SceneObject> placedUnder;
    std::optional<Rect> occupied;

    /// What the layout found among the object's components, for as long as its count of changes to them stays the
    /// same: whether it is a canvas, and whether it has parts to arrange.
    std::optional<std::uint32_t> partsFoundAt;
    bool partsMakeCanvas = false;
    bool partsArranged = false;
};

/// The base of the components that give a widget its look or behaviour.
class WidgetPart : public Component {
public:
    /// An object that has none gets one that fills its parent.
    Ref<Widget> widget() const;

    void onCreate() override { widget(); }
    /// Called in each layout, after the children's.
    virtual void arrange() {}
    /// Called in each drawing, before the children and after them.
    virtual void paint(Painter& /*painter*/) {}
    virtual void paintOver(Painter& /*painter*/) {}
};

} // namespace platform
