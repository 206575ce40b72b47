/*
 * Presses menu controls by sending input commands to the driver and running frames between them. A
 * press is tried again and again until one attempt reports that it was made or the time is up. An
 * attempt points at the control, uses its shortcut key, or moves the pad's selection one step
 * closer, depending on the device and on whether the control can be walked to.
 */
#include "support/menu_bot.h"

#include "platform/ui/routing/hit_map.h"
#include "platform/ui/routing/walking.h"
#include "platform/ui/shortcut.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

/// The first press of the d-pad on the shortest walk between two controls.
std::optional<PadButton> firstStep(Ref<Selectable> from, Ref<Selectable> goal) {
    constexpr std::pair<Vec2, PadButton> arrows[] = {{Vec2::up, PadButton::up},
                                                     {Vec2::down, PadButton::down},
                                                     {Vec2::left, PadButton::left},
                                                     {Vec2::right, PadButton::right}};
    // Breadth-first search, so the first way found is a shortest one. The two lists run in
    // parallel: firstSteps[i] is the press that began the way to reached[i]. If down leads to B
    // and right from B to the goal, B is stored with down, and down is returned. The entry for the
    // start is a mere placeholder and is never returned.
    List<Ref<Selectable>> reached{from};
    List<PadButton> firstSteps{PadButton::a};
    for (int i = 0; i < reached.size(); ++i) {
        for (const auto& [direction, button] : arrows) {
            const Ref<Selectable> next = reached[i]->neighbour(direction);
            if (!next || reached.contains(next)) continue;
            const PadButton first = i == 0 ? button : firstSteps[i];
            if (next == goal) return first;
            reached.add(next);
            firstSteps.add(first);
        }
    }
    return std::nullopt;
}

} // namespace

bool MenuBot::isOffered(const std::string& path) {
    const Ref<SceneObject> control = objectAtPath(path);
    return control && control->isActive() && HitMap().reach(control);
}

void MenuBot::press(const std::string& path) {
    constexpr float patienceSeconds = 15;
    const float deadline = Clock::realNow() + patienceSeconds;
    // The control is looked up anew on each round, because frames run in between and the menu may
    // change.
    while (!isOffered(path) || !tryPress(objectAtPath(path))) {
        if (Clock::realNow() > deadline || driver.world.isQuitting())
            throw std::runtime_error(fmt::format("\"{}\" cannot be pressed in {}", path, Scenes::currentName()));
        driver.step(1);
    }
}

// True once the press itself has been sent; false asks the caller to come again.
bool MenuBot::tryPress(Ref<SceneObject> control) {
    const Ref<Shortcut> shortcut = control->get<Shortcut>();
    const Ref<Selectable> goal = control->get<Selectable>();
    const bool walkable = walkableControls().contains(goal);
    // Mouse and pad fall back on the shortcut for a control outside the walk. A finger points at
    // it all the same.
    if (device != InputDevice::touch && !walkable) {
        if (shortcut) pressKey(device == InputDevice::pad ? shortcut->pad : shortcut->key);
        return bool(shortcut);
    }
    if (device != InputDevice::pad) {
        // A page that slides in would carry the control away from under the press.
        const Vec2 place = *HitMap().reach(control);
        driver.step(1);
        if (!control || distance(HitMap().reach(control).value_or(Vec2::zero), place) > 2) return false;
        point(place);
        return true;
    }
    const Ref<SceneObject> selected = Selection::current();
    // With nothing selected, or no way to the goal, down is pressed to get the selection moving.
    const auto button = selected == control ? PadButton::a
                        : selected          ? firstStep(selected->get<Selectable>(), goal).value_or(PadButton::down)
                                            : PadButton::down;
    pressKey(padKey(0, button));
    // The a button is chosen only when the control is already selected; any other press was just a
    // step on the way.
    return button == PadButton::a;
}

void MenuBot::point(Vec2 place) {
    if (device == InputDevice::touch) {
        // Each phase gets a frame of its own, so that the game sees the finger down before it
        // lifts.
        for (const char* phase : {"down", "up"}) {
            driver.execute(fmt::format("touch 5 {} {} {}", phase, place.x, place.y));
            driver.step(1);
        }
    } else {
        driver.execute(fmt::format("mouse at {} {}", place.x, place.y));
        pressKey(Key::Mouse0);
    }
}

void MenuBot::pressKey(Key key) {
    for (const char* change : {"down", "up"}) {
        driver.execute(fmt::format("key {} {}", keyName(key), change));
        driver.step(1);
    }
}

} // namespace game
