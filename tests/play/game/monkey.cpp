/*
 * Feeds the game random input, one frame per step. Each action that holds something down queues
 * the command that lets it go, and step sends those commands when their frame comes, so several
 * controls can be down at once. All choices are drawn from the one seeded source, so adding,
 * dropping or reordering a draw changes everything a seed plays afterwards.
 */
#include "play/game/monkey.h"

#include "platform/input/key.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// An action in one frame of five on average, and a rest begun in one of 500.
constexpr float actionsPerFrame = 0.2f;
constexpr float restsPerFrame = 0.002f;

/// Favoured, so that the monkey gets about and lands blows.
constexpr std::array playKeys{"W", "W", "W", "A", "S", "D", "Space", "Q", "E", "J", "K", "L", "U", "LeftShift"};

} // namespace

void Monkey::step() {
    ++frame;
    // The list is emptied first, so releases not yet due can be added back while the old ones are
    // walked.
    for (const Release& release : std::exchange(releases, {})) {
        if (release.frame > frame)
            releases.add(release);
        else
            driver.execute(release.command);
    }
    // Some things happen only to a player who waits.
    if (random.value() < restsPerFrame) restUntil = frame + random.index(30, 240);
    // A rest stops new actions only; releases that fall due still go out above.
    if (frame >= restUntil && random.value() < actionsPerFrame) act();
    driver.step(1);
}

void Monkey::letGo() {
    for (const Release& release : std::exchange(releases, {}))
        driver.execute(release.command);
    // Gives the game a few frames to take in the releases.
    driver.step(10);
}

void Monkey::act() {
    // The limits below are running totals out of 100: a share of 70 is past 68 but under 74 and
    // tilts the stick, which makes that a 6 % chance.
    const int share = random.index(0, 100);
    if (share < 35) {
        holdKey(playKeys[random.index(0, playKeys.size())]);
    } else if (share < 60) {
        // Starts at 1 and stops short of the pad's buttons, which have their own branch.
        holdKey(keyName(static_cast<Key>(random.index(1, static_cast<int>(Key::PadButton0)))));
    } else if (share < 68) {
        holdKey(keyName(padKey(0, random.index(0, padButtonCount))));
    } else if (share < 74) {
        tiltStick();
    } else if (share < 84) {
        const Vec2 motion = random.insideUnitCircle() * 300;
        driver.execute(fmt::format("mouse by {} {}", motion.x, motion.y));
    } else if (share < 86) {
        driver.execute(fmt::format("wheel {}", random.index(-3, 4)));
    } else if (share < 92) {
        touchAt(anywhere());
    } else {
        pressWidget();
    }
}

void Monkey::hold(const std::string& command, const std::string& release) {
    // The release command identifies the control. Two tilts of one axis differ in their command
    // but share the release to 0, so the second is dropped while the first is held.
    if (releases.any([&](const Release& pending) { return pending.command == release; })) return;
    driver.execute(command);
    // Seven in ten holds last 1 to 9 frames, the others up to 149. The least is 1, so a release
    // comes in a later step than its press.
    releases.add({frame + random.index(1, random.value() < 0.7f ? 10 : 150), release});
}

void Monkey::holdKey(const std::string& name) { hold("key " + name + " down", "key " + name + " up"); }

void Monkey::tiltStick() {
    const int axis = random.index(0, 4);
    hold(fmt::format("pad axis {} {}", axis, random.range(-1, 1)), fmt::format("pad axis {} 0", axis));
}

void Monkey::touchAt(Vec2 place) {
    // A new number for each touch lets touches overlap and keeps their releases distinct, so hold
    // never drops one.
    const int finger = ++lastFinger;
    // Half of the touches are taps that end where they began, the others drags of up to 150.
    const Vec2 end = random.value() < 0.5f ? place : place + random.insideUnitCircle() * 150;
    hold(fmt::format("touch {} down {} {}", finger, place.x, place.y),
         fmt::format("touch {} up {} {}", finger, end.x, end.y));
    driver.execute(fmt::format("touch {} move {} {}", finger, end.x, end.y));
}

void Monkey::pressWidget() {
    const Json widgets = driver.execute("widgets")["widgets"];
    if (widgets.empty()) return;
    const Json& widget = widgets[random.index(0, widgets.size())];
    const Vec2 place{widget["x"], widget["y"]};
    if (appSettings().touch) return touchAt(place);
    driver.execute(fmt::format("mouse at {} {}", place.x, place.y));
    // If the button is still held from before, only the pointer moves.
    holdKey("Mouse0");
}

Vec2 Monkey::anywhere() {
    return {random.range(0, appSettings().screenWidth), random.range(0, appSettings().screenHeight)};
}

} // namespace game
