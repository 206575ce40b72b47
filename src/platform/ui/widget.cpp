#include "platform/ui/widget.h"

#include "platform/ui/placement.h"

namespace platform {

ENUM(Anchor, center, left, right, top, bottom, topLeft, topRight, bottomLeft, bottomRight, fill, fillLeft, fillRight,
     fillTop, fillBottom, fillAcross, fillDown);
COMPONENT(Widget, ORDER(-90), PROPERTIES(anchor, offset, size, anchorMin, anchorMax, pivot), FIELDS(ignoresLayout),
          STATE(placedAt), METHODS(setOffset, setSize));
COMPONENT(WidgetPart, ORDER(-80));

namespace {

/// The part of the parent that each anchor spans, in the order of the enumeration. Looked up, since every widget
/// asks for its span several times in each layout.
constexpr std::array<Rect, 16> spans{{
    {0.5f, 0.5f},    // center
    {0, 0.5f},       // left
    {1, 0.5f},       // right
    {0.5f, 1},       // top
    {0.5f, 0},       // bottom
    {0, 1},          // topLeft
    {1, 1},          // topRight
    {0, 0},          // bottomLeft
    {1, 0},          // bottomRight
    {0, 0, 1, 1},    // fill
    {0, 0, 0, 1},    // fillLeft
    {1, 0, 0, 1},    // fillRight
    {0, 1, 1, 0},    // fillTop
    {0, 0, 1, 0},    // fillBottom
    {0, 0.5f, 1, 0}, // fillAcross
    {0.5f, 0, 0, 1}, // fillDown
}};

Rect spanOf(Anchor anchor) {
    const auto index = static_cast<std::size_t>(anchor);
    return index < spans.size() ? spans[index] : Rect{};
}

Vec2 ifSet(Vec2 value, Vec2 otherwise) { return std::isnan(value.x) ? otherwise : value; }

} // namespace

Vec2 pivotOf(Anchor anchor) { return spanOf(anchor).center(); }

Vec2 Widget::anchorMin() const { return ifSet(anchorMin_, spanOf(anchor_).min()); }
Vec2 Widget::anchorMax() const { return ifSet(anchorMax_, spanOf(anchor_).max()); }
Vec2 Widget::pivot() const { return ifSet(pivot_, pivotOf(anchor_)); }

// Each widget's anchors and pivot are read twice in every layout, each of them several times.
Widget::Frame Widget::frame() const {
    const Rect span = spanOf(anchor_);
    return {ifSet(anchorMin_, span.min()), ifSet(anchorMax_, span.max()), ifSet(pivot_, span.center())};
}

Vec2 Widget::offset() const { return offsetIn(parentRect()); }

Vec2 Widget::offsetIn(const Rect& room) const {
    const Vec2 position = object->localPosition().xy();
    const bool atHome = placed && placedUnder == object->parent();
    if (atHome) return offset_ + (position - placedAt);
    // A fresh clone goes where its offset says, unless it was given a position. Under a new parent it stays put.
    const bool fresh = !placedUnder && position == placedAt;
    return fresh ? offset_ : position - anchorPointIn(room);
}

void Widget::setOffset(Vec2 offset) { setOffsetIn(offset, parentRect()); }

void Widget::setOffsetIn(Vec2 offset, const Rect& room) {
    if (!object->get<Canvas>()) moveTo(offset, room);
}

void Widget::moveTo(Vec2 offset, const Rect& room) {
    const Vec3 position = Vec3::from(anchorPointIn(room) + offset, object->localPosition().z);
    if (position != object->localPosition()) object->setLocalPosition(position);
    offset_ = offset;
    placed = true;
    placedAt = object->localPosition().xy();
    placedUnder = object->parent();
}

void Widget::setSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    placeSubtree();
}

void Widget::setAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin() && max == anchorMax()) return;
    place();
    anchorMin_ = min;
    anchorMax_ = max;
    placeSubtree();
}

void Widget::setPivot(Vec2 pivot) {
    place();
    pivot_ = pivot;
    placeSubtree();
}

void Widget::setAnchor(Anchor anchor) {
    setAnchors(spanOf(anchor).min(), spanOf(anchor).max());
    setPivot(pivotOf(anchor));
}

Rect Widget::parentRect() const {
    if (object->get<Canvas>()) return {};
    // An object without a widget only groups its children.
    for (Ref<SceneObject> above = object->parent(); above; above = above->parent()) {
        if (const Ref<Widget> widget = above->get<Widget>()) return widget->rect();
    }
    return {};
}

Vec2 Widget::anchorPointIn(const Rect& room) const {
    const Frame anchors = frame();
    return pointIn(room, anchors.min + scaled(anchors.max - anchors.min, anchors.pivot));
}

Rect Widget::rect() const {
    // Only a widget that stretches takes its size from the parent's.
    const Frame anchors = frame();
    return rectIn(anchors.max == anchors.min ? Rect{} : parentRect());
}

Rect Widget::rectIn(const Rect& room) const {
    const Frame anchors = frame();
    const Vec2 stretch = anchors.max - anchors.min;
    const Vec2 size = stretch == Vec2::zero ? size_ : size_ + scaled(room.size(), stretch);
    const Vec2 corner = -scaled(size, anchors.pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Rect Widget::rectInParent() const {
    const Rect own = rect();
    const Vec2 corner = own.min() + anchorPoint() + offset();
    return {corner.x, corner.y, own.width, own.height};
}

Ref<Canvas> Widget::canvas() const { return object->getInParents<Canvas>(); }

Rect Widget::screenRectOf(const Rect& own) const {
    // Asked for many times a frame, as by what keeps off the fixed parts of a HUD: one walk up to the canvas, and one
    // look at its viewport or camera, serve all four corners.
    Ref<Canvas> root;
    const Mat4 toCanvas = matrixToCanvas(object, root);
    std::array<Vec3, 4> corners;
    std::array<Vec2, 4> onScreen;
    for (std::size_t index = 0; const Vec2 corner : {Vec2::zero, Vec2::right, Vec2::up, Vec2::one})
        corners[index++] = toCanvas.transformPoint(Vec3::from(pointIn(own, corner)));
    root->toScreen(corners, onScreen);
    Bounds bounds{Vec3::from(onScreen[0]), Vec3::from(onScreen[0])};
    for (std::size_t index = 1; index < onScreen.size(); ++index)
        bounds = bounds.including(Vec3::from(onScreen[index]));
    return {bounds.min.x, bounds.min.y, bounds.size().x, bounds.size().y};
}

std::optional<Vec2> Widget::screenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> root = canvas();
    const std::optional<Ray> ray = root ? root->screenToRay(screenPoint) : std::nullopt;
    return ray ? meetWidget(matrixToCanvas(object), *ray) : std::nullopt;
}

std::optional<Vec3> Widget::screenToWorld(Vec2 screenPoint) const {
    const std::optional<Vec2> local = screenToLocal(screenPoint);
    return local ? std::optional(object->pointToWorld(Vec3::from(*local))) : std::nullopt;
}

bool Widget::containsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = screenToLocal(screenPoint);
    return local && rect().contains(*local);
}

void Widget::occupy(const Rect& cell) {
    // Measured from the corner that it hangs on, which moves when a parent fits its content.
    const Vec2 fromCorner = cell.min() - pointIn(parentRect(), Vec2::up);
    const Rect place{fromCorner.x, fromCorner.y, cell.width, cell.height};
    if (occupied == place) return;
    occupied = place;
    setAnchors(Vec2::up, Vec2::up);
    setSize(cell.size());
    setOffset(pointIn(cell, pivot()) - anchorPoint());
}

void Widget::onCreate() {
    if (!placed) layOut(Search::includeHidden);
}

void Widget::placeSubtree() {
    for (const Ref<Widget> widget : object->getAllInChildren<Widget>(Search::includeHidden))
        widget->place();
}

struct Widget::Parts {
    Ref<Widget> widget; ///< The first, as `get` finds it.
    bool canvas = false;
    bool arranged = false;     ///< Whether it has any `WidgetPart`, enabled or not.
    std::uint32_t changes = 0; ///< The object's count of changes to its components when these were found.
};

// Every object of every canvas is laid out in every frame, and asking it for its widget, then whether it is a canvas
// and then for its parts went over its components three times: in the vault, with its terminals and panels, the
// walk's largest cost of its own. Its widget keeps what they are until they change.
Widget::Parts Widget::partsOf(const SceneObject& object) {
    Parts parts{.widget = object.get<Widget>(), .changes = object.componentChanges()};
    if (parts.widget && parts.widget->partsFoundAt == parts.changes) {
        parts.canvas = parts.widget->partsMakeCanvas;
        parts.arranged = parts.widget->partsArranged;
        return parts;
    }
    for (const Ref<Component>& component : object.components()) {
        const Listing& listing = component->listing();
        if (!listing.isA(listingOf<WidgetPart>)) continue;
        parts.arranged = true;
        parts.canvas = parts.canvas || listing.isA(listingOf<Canvas>);
    }
    if (!parts.widget) return parts;
    parts.widget->partsFoundAt = parts.changes;
    parts.widget->partsMakeCanvas = parts.canvas;
    parts.widget->partsArranged = parts.arranged;
    return parts;
}

void Widget::layOut(Search search) { layOutFrom(*object, search, parentRect(), partsOf(*object)); }

void Widget::layOutFrom(SceneObject& object, Search search, const Rect& room, const Parts& parts) {
    Rect inside = room;
    if (parts.widget) {
        if (!parts.canvas) parts.widget->moveTo(parts.widget->offsetIn(room), room);
        inside = parts.widget->rectIn(room);
    }
    for (const Ref<SceneObject> child : object.children()) {
        if (!child->isActiveSelf() && search != Search::includeHidden) continue;
        const Parts childParts = partsOf(*child);
        if (!childParts.canvas) layOutFrom(*child, search, inside, childParts);
    }
    // The children's layout may have given the object a part.
    if (parts.arranged || object.componentChanges() != parts.changes)
        forEachPart(object, [](WidgetPart& part) { guarded(&part, "layout", [&] { part.arrange(); }); });
}

Ref<Widget> WidgetPart::widget() const {
    if (const Ref<Widget> present = object->get<Widget>()) return present;
    const Ref<Widget> added = object->add<Widget>();
    added->setAnchor(Anchor::fill);
    return added;
}

} // namespace platform
