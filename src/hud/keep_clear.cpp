#include "hud/keep_clear.h"

#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/widget.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace game {

COMPONENT(KeepClear, FIELDS(widgets, ownWidgets, childrenOf, sameAs, cover, (gap, "pixels", 0), eachChild,
                            childrenApart, apartFrom, fromItsPlace));

namespace {

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

Rect joined(const Rect& a, const Rect& b) {
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vec2 high{std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The widget's rectangle on the screen with its key cap, painted past its edge, such as the "I" under the bag's
/// button.
Rect withKeyCap(const Widget& widget) {
    const Ref<Shortcut> shortcut = widget.object->get<Shortcut>();
    const std::optional<Rect> cap = shortcut ? shortcut->hintRect() : std::nullopt;
    return cap ? joined(widget.screenRect(), widget.screenRectOf(*cap)) : widget.screenRect();
}

/// The widget's rectangle on the screen with those of its shown children, which may reach beyond it, and their key
/// caps.
Rect coveredBy(const Widget& widget) {
    Rect covered = withKeyCap(widget);
    for (const Ref<SceneObject>& child : widget.object->children())
        if (child->isActive() && child->get<Widget>()) covered = joined(covered, withKeyCap(*child->get<Widget>()));
    return covered;
}

/// Which of the widget's children show, as a number that changes when one of them is shown or hidden.
std::uint64_t shownChildren(const Widget& widget) {
    std::uint64_t shown = 0xcbf29ce484222325;
    for (const Ref<SceneObject>& child : widget.object->children())
        shown = (shown ^ (child->isActive() ? 1 : 2)) * 0x100000001b3;
    return shown;
}

/// What each widget covers (`coveredBy`), worked out once a frame for all the followers: every bar, prompt and marker
/// keeps off the same fixed parts, which stand still while they move, and each rectangle costs a walk from each of
/// its shown children up to the canvas. A rectangle is worked out again once its widget stands elsewhere or has another
/// size, or has shown or hidden a child, as a message does that starts from its place, and once a follower has moved
/// its widget's parent or an ancestor (`forgetAround`). All of them are worked out anew in the next frame. What places
/// the HUD's parts and their children otherwise, as the minimap its marks and the compass its letters, does so before
/// the late callbacks.
class CoveredRects {
public:
    Rect of(const Widget& widget) {
        if (frame != Clock::frame()) {
            kept.clear();
            frame = Clock::frame();
        }
        const Kept now{Ref<const Widget>(&widget), widget.object->localPosition(), widget.size(),
                       shownChildren(widget)};
        const auto [place, added] = kept.try_emplace(widget.id(), now);
        Kept& entry = place->second;
        if (added || entry.standing != now.standing || entry.size != now.size || entry.shown != now.shown) {
            entry = now;
            entry.covered = coveredBy(widget);
        }
        return entry.covered;
    }

    /// After a follower moved `moved`: what lies inside it has moved with it, and its parent covers it.
    void forgetAround(const Widget& moved) {
        std::erase_if(kept, [&](const auto& entry) {
            const Ref<const Widget>& widget = entry.second.widget;
            if (!widget) return true;
            return widget.get() != &moved &&
                   (widget->object->isInside(moved.object) || widget->object == moved.object->parent());
        });
    }

private:
    struct Kept {
        Ref<const Widget> widget;
        Vec3 standing;       // its local position when the rectangle was worked out
        Vec2 size;           // its size then, in its units
        std::uint64_t shown; // `shownChildren` then
        Rect covered;
    };
    std::unordered_map<int, Kept> kept; // by the widget's id; looked up, never walked in an order that matters
    int frame = -1;
};

CoveredRects& covered() { return appWide<CoveredRects>(); }

std::vector<Rect> coveredByEach(const List<Ref<Widget>>& widgets) {
    std::vector<Rect> rects;
    rects.reserve(widgets.size());
    for (const Ref<Widget>& widget : widgets)
        rects.push_back(covered().of(*widget));
    return rects;
}

/// Moves the widget by `way`, in its units, and tells the rectangles of those around it that they are out of date.
void moveBy(Widget& widget, Vec2 way) {
    widget.setOffset(widget.offset() + way);
    covered().forgetAround(widget);
}

Rect movedBy(const Rect& rect, Vec2 way) { return {rect.x + way.x, rect.y + way.y, rect.width, rect.height}; }

List<Ref<Widget>> shownChildrenOf(const List<Ref<Widget>>& groups) {
    List<Ref<Widget>> shown;
    for (const Ref<Widget>& group : groups)
        for (const Ref<SceneObject>& child : group->object->children())
            if (child->isActive() && child->get<Widget>()) shown.add(child->get<Widget>());
    return shown;
}

Rect grownBy(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

/// The move, in pixels, that takes `own` out of `other` toward the screen's middle, across or up or down, and leaves
/// it on the screen; none when neither has room. Of the two, the shorter, unless it lands back on a part that `own`
/// has already moved off and the other does not, as off the open bag's actions up onto its slots: then the two moves
/// would undo each other. Away from the middle lie the edge and what else the HUD keeps there, such as the health bar
/// over the minimap.
Vec2 wayOut(const Rect& own, const Rect& other, const Rect& screen, const std::function<bool(Rect)>& clearOfPartsLeft) {
    const Vec2 middle = screen.center() - other.center();
    const Vec2 ways[] = {{middle.x > 0 ? other.max().x - own.x : other.x - own.max().x, 0},
                         {0, middle.y > 0 ? other.max().y - own.y : other.y - own.max().y}};
    Vec2 best;
    std::pair<bool, float> bestRank{true, infinity}; // back on a part left, length: the lower the better
    for (const Vec2 way : ways) {
        const Rect landed = movedBy(own, way);
        const std::pair<bool, float> rank{!clearOfPartsLeft(landed), way.length()};
        if (within(landed, screen) && rank < bestRank) {
            best = way;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace

void KeepClear::onStart() { place = object->get<Widget>()->offset(); }

void KeepClear::onLateFrame() {
    if (fromItsPlace) {
        object->get<Widget>()->setOffset(place);
        covered().forgetAround(*object->get<Widget>());
    }
    keepClear(true);
}

void KeepClear::keepClear(bool settlePartsFirst) const {
    if (hidden(*object->get<Widget>())) return;
    const List<Ref<Widget>> fixed = fixedParts();
    if (settlePartsFirst) {
        settle(fixed);
        settle(apartFrom);
    }
    if (!eachChild) {
        keepOff(*object->get<Widget>(), fixed);
        return;
    }
    List<Ref<Widget>> kept = shownChildrenOf(apartFrom); // and the children already placed, in sibling order
    for (const Ref<SceneObject>& child : object->children()) {
        const Ref<Widget> tracker = child->get<Widget>();
        if (!child->isActive() || !tracker) continue;
        // Off the neighbours first and off the fixed parts last: those matter more than a neighbour.
        if (childrenApart) stackOff(*tracker, kept);
        keepOff(*tracker, fixed);
        kept.add(tracker);
    }
}

void KeepClear::settle(const List<Ref<Widget>>& parts) const {
    for (const Ref<Widget>& part : parts) {
        const Ref<KeepClear> keeper = part->object->get<KeepClear>();
        if (keeper && keeper.get() != this && part->object->isActive()) keeper->keepClear(false);
    }
}

void KeepClear::stackOff(Widget& own, const List<Ref<Widget>>& kept) const {
    const float pixelsPerUnit = own.canvas()->scale();
    // Always the same way, so that moving off one neighbour never moves it back onto another: it ends beyond all
    // those in its way. A pass for each of them, and one more, suffices.
    Rect mine = covered().of(own);
    const bool up = mine.center().y < own.canvas()->viewport().center().y;
    const std::vector<Rect> theirs = coveredByEach(kept);
    for (int pass = 0; pass <= kept.size(); ++pass) {
        bool moved = false;
        for (const Rect& other : theirs) {
            if (!mine.overlaps(other)) continue;
            const float way = up ? other.max().y - mine.y : other.y - mine.max().y;
            moveBy(own, Vec2{0, way / pixelsPerUnit});
            mine = covered().of(own);
            moved = true;
        }
        if (!moved) return;
    }
}

List<Ref<Widget>> KeepClear::fixedParts() const {
    List<Ref<Widget>> parts = widgets;
    parts.addAll(ownWidgets);
    List<Ref<Widget>> groups = childrenOf;
    if (sameAs) {
        for (const Ref<Widget>& part : sameAs->widgets)
            if (part->object != object) parts.add(part); // a fixed part that keeps clear, such as the message
        groups.addAll(sameAs->childrenOf);
    }
    parts.addAll(shownChildrenOf(groups));
    parts.removeWhere([&](const Ref<Widget>& part) { return hidden(*part); });
    return parts;
}

bool KeepClear::hidden(const Widget& widget) const {
    const Ref<Widget> shownCover = cover ? cover : sameAs ? sameAs->cover : Ref<Widget>();
    if (!shownCover || !shownCover->object->isActive()) return false;
    return within(covered().of(widget), shownCover->screenRect()) && drawnBefore(widget.object, shownCover->object);
}

void KeepClear::keepOff(Widget& own, const List<Ref<Widget>>& others) const {
    const Rect screen = own.canvas()->viewport();
    // Pixels to the widget's units, as the HUD's canvas is scaled to the screen.
    const float pixelsPerUnit = own.canvas()->scale();
    // A move off one part may land it on another: it goes on while a pass moves it, for a pass a part and one more.
    // The parts stand still meanwhile, so their rectangles are taken once, from those of the frame (`covered`), and
    // grown by the room kept around them.
    std::vector<Rect> theirs = coveredByEach(others);
    for (Rect& part : theirs)
        part = grownBy(part, gap * pixelsPerUnit);
    std::vector<bool> left(others.size(), false); // the parts that it has moved off
    const auto clearOfPartsLeft = [&](const Rect& landed) {
        for (int part = 0; part < others.size(); ++part)
            if (left[part] && landed.overlaps(theirs[part])) return false;
        return true;
    };
    Rect mine = covered().of(own);
    for (int pass = 0; pass <= others.size(); ++pass) {
        bool moved = false;
        for (int part = 0; part < others.size(); ++part) {
            if (!others[part]->object->isActive() || !mine.overlaps(theirs[part])) continue;
            const Vec2 way = wayOut(mine, theirs[part], screen, clearOfPartsLeft);
            if (way == Vec2::zero) continue;
            moveBy(own, way / pixelsPerUnit);
            mine = covered().of(own);
            moved = true;
            left[part] = true;
        }
        if (!moved) return;
    }
}

} // namespace game
