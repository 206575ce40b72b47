// The driver's view of the interface.

#include "app/driver.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/ui/routing/hit_map.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

// Press and release carry the same finger number, which pairs them as one touch.
constexpr int tappingFinger = 99;

/// The first text shown on it.
std::string captionOf(const SceneObject& object) {
    const Ref<Text> text = object.getAllInChildren<Text>().find(
        [](Ref<Text> candidate) { return candidate->isLive() && !candidate->text.empty(); });
    return text ? text->text : "";
}

// With the cursor locked, the press goes in as a touch, which brings its own point. Otherwise the
// mouse is moved to the point before the button goes down; the release needs no move, as the
// pointer is still there.
void postPress(Vec2 point, bool down) {
    if (Input::cursorLocked()) {
        postInput(FingerChange{tappingFinger, down ? TouchPhase::began : TouchPhase::ended, point});
        return;
    }
    if (down) postInput(MouseMove{point, {}});
    postInput(KeyChange{Key::Mouse0, down});
}

} // namespace

DRIVER_COMMAND("widgets", 0) {
    const HitMap map;
    Json& widgets = answer["widgets"] = Json::array();
    for (const Ref<SceneObject> object : map.targets()) {
        const Ref<Selectable> control = object->get<Selectable>();
        const std::optional<Vec2> point = map.reach(object);
        // A target without a Selectable is kept; one whose Selectable is switched off is left out,
        // as is one that no point reaches.
        if (!point || (control && !control->interactable)) continue;
        const Rect area = object->getInChildren<Widget>()->screenRect();
        widgets.push_back({{"path", object->path()},
                           {"text", captionOf(*object)},
                           {"x", point->x},
                           {"y", point->y},
                           {"width", area.width},
                           {"height", area.height}});
    }
}

DRIVER_COMMAND("tap", 1) {
    const Ref<SceneObject> object = words.object();
    if (!object->isActive()) throw std::runtime_error(object->path() + " is hidden");
    const std::optional<Vec2> point = HitMap().reach(object);
    if (!point) throw std::runtime_error(object->path() + " is covered, out of view or takes no presses");
    // A frame passes after the press and another after the release, so the game sees them in
    // separate frames. The point is worked out once, beforehand, so the release lands there even
    // if the press moves the widget.
    for (const bool down : {true, false}) {
        postPress(*point, down);
        driver.step(1);
    }
}

} // namespace platform
