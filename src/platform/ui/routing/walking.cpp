/*
 * Chooses the controls that arrows may land on and finds the next one by its place on the screen.
 * `walkableControls` narrows the targets of a fresh `HitMap`; `preferredOf` and `focusedControl`
 * pick the starting point from that list, and `nearestControl` scores candidates by the gaps
 * between rectangles.
 */
#include "platform/ui/routing/walking.h"

#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placement.h"
#include "platform/ui/routing/hit_map.h"
#include "platform/ui/scroll_view.h"

namespace platform {
namespace {

bool allowsWalking(const Selectable& control) {
    // The control's own object is included, and one unwalkable group anywhere above is enough to
    // refuse.
    for (Ref<SceneObject> object = control.object; object; object = object->parent()) {
        if (const auto group = enabledPart<WidgetGroup>(*object); group && !group->walkable) return false;
    }
    return control.interactable && control.walkable;
}

/// Out of the window of a scroll view that is itself uncovered.
bool isScrolledAway(const Selectable& control, const HitMap& map) {
    const Ref<ScrollView> view = control.object->getInParents<ScrollView>();
    if (!view || view->widget()->containsScreenPoint(control.widget()->screenRect().center())) return false;
    // The view's centre stands for the whole view: if a dialog lies over it, its scrolled-out
    // controls are not offered.
    const Ref<SceneObject> top = map.topAt(view->widget()->screenRect().center());
    return top && top->isInside(view->object);
}

} // namespace

List<Ref<Selectable>> walkableControls() {
    const HitMap map;
    List<Ref<Selectable>> controls;
    for (const Ref<SceneObject> target : map.targets()) {
        const Ref<Selectable> control = enabledPart<Selectable>(*target);
        if (control && allowsWalking(*control) && (map.reach(target) || isScrolledAway(*control, map)))
            controls.add(control);
    }
    return controls;
}

Ref<Selectable> preferredOf(const List<Ref<Selectable>>& controls) {
    return controls.find([](Ref<Selectable> control) { return control->preferred; });
}

Ref<Selectable> focusedControl() {
    // A selected object that is no `Selectable` gives an empty result; the main control does not
    // step in for it.
    if (const Ref<SceneObject> selected = Selection::current()) return selected->get<Selectable>();
    if (appSettings().touch || Input::lastDevice() == InputDevice::touch) return nullptr;
    // Each control asks while it is drawn; the controls are looked for once a frame.
    struct Found {
        int frame = -1;
        Ref<Selectable> control;
    };
    Found& found = appWide<Found>();
    // The first call in a frame searches and the others reuse its answer, so a control that
    // appears later in the frame is found in the next one.
    if (std::exchange(found.frame, Clock::frame()) != Clock::frame()) found.control = preferredOf(walkableControls());
    return found.control;
}

Ref<Selectable> nearestControl(const Selectable& from, Vec2 direction, const List<Ref<Selectable>>& controls) {
    const Rect start = from.widget()->screenRect();
    // Swapping the parts gives the perpendicular for the four arrow directions only, up to its
    // sign, which the uses below ignore.
    const Vec2 sideways{direction.y, direction.x};
    Ref<Selectable> nearest;
    float lowestCost = infinity;
    for (const Ref<Selectable> control : controls) {
        const Rect goal = control->widget()->screenRect();
        const Vec2 between = goal.center() - start.center();
        // The free space between the two rectangles along an axis, 0 where they overlap.
        const auto gapAlong = [&](Vec2 axis) {
            return std::max(std::abs(dot(between, axis)) - std::abs(dot(start.size() + goal.size(), axis)) / 2, 0.0f);
        };
        // The goal's centre must lie beyond the edge of `from`, which also rules out `from`
        // itself.
        if (dot(between, direction) <= std::abs(dot(start.size(), direction)) / 2) continue;
        // What is in line wins over what is nearer but to one side; the centres settle a tie.
        const float cost = gapAlong(direction) + 3 * gapAlong(sideways) + 0.1f * std::abs(dot(between, sideways));
        // Going right from a 100 by 40 control at (0, 0), one of the same size at (300, 0) costs
        // 200. One at (150, 100) costs 50 + 3 * 60 + 10 = 240 and loses, though it is nearer.
        // Equal costs keep the earlier control.
        if (cost >= lowestCost) continue;
        lowestCost = cost;
        nearest = control;
    }
    return nearest;
}

} // namespace platform
