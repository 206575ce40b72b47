// Lets keys and pads work the widgets: shortcuts, walking and confirming.

#include "platform/input/input.h"
#include "platform/ui/routing/hit_map.h"
#include "platform/ui/routing/walking.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/shortcut.h"

namespace platform {
namespace {

constexpr float firstRepeatSeconds = 0.4f;
constexpr float repeatSeconds = 0.12f;
constexpr float stickThreshold = 0.6f;

struct Arrow {
    Vec2 direction;
    Key key;
    PadButton pad;
};

constexpr Arrow arrows[] = {{Vec2::up, Key::UpArrow, PadButton::up},
                            {Vec2::down, Key::DownArrow, PadButton::down},
                            {Vec2::left, Key::LeftArrow, PadButton::left},
                            {Vec2::right, Key::RightArrow, PadButton::right}};

bool confirms(Key key) { return key == Key::Return || key == Key::KeypadEnter || key == padKey(0, PadButton::a); }

void submit(Ref<SceneObject> object) {
    tellHandlers<PointerHandler>(object, [](PointerHandler& handler) { handler.onSubmit(); });
}

class KeyRouter {
public:
    void route() {
        releaseShortcuts();
        followPanels();
        if (Input::anyPressed()) {
            for (const Key key : allKeys()) {
                if (Input::pressed(key)) press(key);
            }
        }
        repeatArrow();
    }

private:
    struct HeldShortcut {
        Key key;
        Ref<SceneObject> object;
        Pointer pointer;
    };

    void press(Key key) {
        if (!confirms(key)) {
            pressShortcut(key);
        } else if (Selection::current()) {
            confirm(key, Selection::current());
        } else if (!pressShortcut(key)) {
            const List<Ref<Selectable>> controls = walkableControls();
            const Ref<Selectable> preferred = preferredOf(controls);
            preferred ? confirm(key, preferred->object) : startWalking(controls);
        }
    }

    /// The press is the control's alone: the pad's A, which also jumps, must not do both.
    static void confirm(Key key, Ref<SceneObject> control) {
        Input::holdBack(key);
        submit(control);
    }

    bool pressShortcut(Key key) {
        List<Ref<SceneObject>> named;
        for (const Ref<Shortcut> shortcut : findAllComponents<Shortcut>()) {
            if (shortcut->isLive() && shortcut->names(key)) named.add(shortcut->object);
        }
        if (named.empty()) return false;

        const HitMap map;
        List<Ref<SceneObject>> targets = map.targets();
        targets.reverse();
        for (const Ref<SceneObject> object : targets) {
            const std::optional<Vec2> point = named.contains(object) ? map.reach(object) : std::nullopt;
            if (!point) continue;
            const Pointer pointer{.id = Pointer::keyId, .position = *point, .pressPosition = *point};
            held.add({key, object, pointer});
            tellHandlers<PointerHandler>(object, [&](PointerHandler& handler) { handler.onPointerDown(pointer); });
            // The press is the widget's alone, as a confirming press is the control's: the pad's X that saves must
            // not click where the pad's cursor rests as well, nor a key work a player's action behind the menu.
            Input::holdBack(key);
            return true;
        }
        return false;
    }

    void releaseShortcuts() {
        for (const HeldShortcut& shortcut : std::exchange(held, {})) {
            if (Input::down(shortcut.key)) {
                held.add(shortcut);
                continue;
            }
            const bool clicks = shortcut.object && HitMap().reach(shortcut.object);
            tellHandlers<PointerHandler>(shortcut.object,
                                         [&](auto& handler) { handler.onPointerUp(shortcut.pointer); });
            if (!clicks) continue;
            tellHandlers<PointerHandler>(shortcut.object,
                                         [&](auto& handler) { handler.onPointerClick(shortcut.pointer); });
        }
    }

    /// A selection that is hidden or covered is dropped. A player who was walking goes on in the panel that takes its
    /// place, but not into the controls that were open to him beside it all along, such as a button of the HUD that
    /// stayed on screen while a dialog at the bottom was up.
    void followPanels() {
        if (Input::pointerPressed()) walking = false;
        const Ref<SceneObject> selected = Selection::current();
        if (!walking && !(selected && Input::anyPressed())) return;
        List<Ref<Selectable>> controls = walkableControls();
        if (selected && (HitMap().reach(selected) || controls.contains(selected->get<Selectable>()))) {
            beside = controls;
            return;
        }
        Selection::set(nullptr);
        if (!walking) return;
        controls.removeWhere([&](Ref<Selectable> control) { return beside.contains(control); });
        startWalking(controls);
    }

    void startWalking(const List<Ref<Selectable>>& controls) {
        walking = false;
        if (controls.empty()) return;
        const Ref<Selectable> preferred = preferredOf(controls);
        walkTo(preferred ? preferred : controls[0]);
    }

    void walkTo(Ref<Selectable> control) {
        walking = true;
        const Ref<ScrollView> view = control->object->getInParents<ScrollView>();
        if (view && control->object->isInside(view->content->object)) view->reveal(control->widget());
        control->select();
    }

    /// Zero for none. A key that presses a shortcut does not walk.
    Vec2 heldArrow() const {
        const auto isFree = [&](Key key) {
            return Input::held(key) && !held.any([&](const HeldShortcut& shortcut) { return shortcut.key == key; });
        };
        const Vec2 stick{Input::rawAxis("Menu X"), Input::rawAxis("Menu Y")};
        for (const Arrow& arrow : arrows) {
            const bool pushed = dot(stick, arrow.direction) > stickThreshold;
            if (pushed || isFree(arrow.key) || isFree(padKey(0, arrow.pad))) return arrow.direction;
        }
        return {};
    }

    void repeatArrow() {
        const Vec2 arrow = heldArrow();
        const bool fresh = std::exchange(lastArrow, arrow) != arrow;
        // An arrow that was held in play must not run through the panel that opens.
        if (arrow == Vec2::zero || (!fresh && (!walking || Clock::realNow() < nextRepeat))) return;
        nextRepeat = Clock::realNow() + (fresh ? firstRepeatSeconds : repeatSeconds);

        const Ref<Selectable> control = focusedControl();
        if (!control) return startWalking(walkableControls());
        walking = true;
        if (control->interactable && control->adjust(arrow)) return;
        // The ring shows where the arrows start, so the first one already moves it.
        if (const Ref<Selectable> next = control->neighbour(arrow)) return walkTo(next);
        if (!Selection::current()) walkTo(control);
    }

    List<HeldShortcut> held;
    bool walking = false;
    /// What the arrows could reach while the selection could: a panel that goes leaves these behind it.
    List<Ref<Selectable>> beside;
    Vec2 lastArrow;
    float nextRepeat = 0;
};

} // namespace

PHASE_TASK(pointers, 10, KeyRouter, route);

} // namespace platform
