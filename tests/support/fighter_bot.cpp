/*
 * Plays a fight by looking at the scene and sending commands for one device: keys, a pad or
 * touches. winFight() repeats a decision until the enemies are gone, the fighter is dead or time
 * is up. Each decision picks the nearest enemy, steers towards it and strikes once it is in reach.
 * Steering is remembered between calls, because keys and touches are sent as changes from the last
 * direction.
 */
#include "support/fighter_bot.h"

#include "level/fighter/player_combat/player_combat.h"
#include "platform/ui/shortcut.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// Distances along x and z within which a blow is tried.
constexpr float reach = 1.4f;
constexpr float depthReach = 0.9f;

Ref<SceneObject> control(const std::string& path) { return findObject("Fight Controls/" + path); }

Vec2 centreOf(Ref<SceneObject> widget) { return widget->get<Widget>()->screenRect().center(); }

// Needs at least one enemy in the scene, which the loop in winFight() checks before each call.
Ref<SceneObject> nearestEnemy(Vec3 place) {
    List<Ref<SceneObject>> enemies = findAllWithTag("Enemy");
    enemies.sortBy([&](Ref<SceneObject> enemy) { return distance(enemy->position(), place); });
    return enemies[0];
}

} // namespace

FighterBot::FighterBot(World& world, InputDevice device) : driver(world), device(device) {}

// Every frame the bot lets pass goes through here, so afterFrame misses none of them.
void FighterBot::step() {
    driver.step(1);
    if (afterFrame) afterFrame();
}

bool FighterBot::winFight(float maxSeconds) {
    const float deadline = Clock::realNow() + maxSeconds;
    const Ref<PlayerCombat> fighter = findComponent<PlayerCombat>();
    while (findWithTag("Enemy") && !fighter->isDead && Clock::realNow() < deadline)
        fight(fighter->object, nearestEnemy(fighter->object->position()));
    // Lets go of the direction still held and gives that a frame to take effect, before the
    // outcome is read.
    steer(Vec2::zero);
    step();
    return !findWithTag("Enemy") && !fighter->isDead;
}

// Runs at least one frame on each path, so the loop in winFight() makes progress.
void FighterBot::fight(Ref<SceneObject> fighter, Ref<SceneObject> enemy) {
    if (sloppy) return fightSloppily(fighter, enemy);
    const Vec3 way = enemy->position() - fighter->position();
    const bool inReach = std::abs(way.x) < reach && fighter->get<PlayerCombat>()->isFacingTarget(enemy);
    if (std::abs(way.x) < 0.15f) return stepAside();
    // The view's right is -x, hence the minus: an enemy at x -3 from a fighter at 0 gives +1, to
    // the right. An enemy close by but behind counts as out of reach, so the bot steers towards it
    // and thereby turns round.
    steer({inReach ? 0 : -sign(way.x), std::abs(way.z) < depthReach ? 0 : -sign(way.z)});
    step();
    if (steering != Vec2::zero) return;

    // The special attacks are tried now and then; their buttons ignore that while they cool down.
    const bool atRest = fighter->get<UnitState>()->currentState == UNITSTATE::IDLE;
    // At rest the count runs 1, 2, 3, 4, which gives Punch, Hurricane, Sword, Punch. In the middle
    // of a move it stands still and the bot only punches.
    const int turn = atRest ? ++blows % 4 : 0;
    press(turn == 2 ? "Hurricane" : turn == 3 ? "Sword" : "Punch");
}

/// As the level's hint says, it only walks left and right and keeps pressing, four times a second, in reach or not. It
/// looks again only after half a second.
void FighterBot::fightSloppily(Ref<SceneObject> fighter, Ref<SceneObject> enemy) {
    constexpr int reactionFrames = 30;
    constexpr int framesBetweenBlows = 15;
    const Vec3 way = enemy->position() - fighter->position();
    const bool inReach = std::abs(way.x) < reach && fighter->get<PlayerCombat>()->isFacingTarget(enemy);
    if (std::abs(way.x) < 0.15f) return stepAside();
    steer({inReach ? 0 : -sign(way.x), 0});
    for (int frame = 0; frame < reactionFrames; ++frame) {
        const int beat = frame % framesBetweenBlows;
        // The button goes down on beat 0 and up on beat 1, so frames 0 and 15 start a blow. The
        // count rises only after the release, so that the same button is let go as was pressed.
        // The order is two punches, then a kick.
        if (beat < 2) hold(blows % 3 == 2 ? "Kick" : "Punch", beat == 0);
        if (beat == 1) ++blows;
        step();
    }
}

/// Side by side, no blow lands. One of the two ways out may be a wall, so it tries them in turn.
void FighterBot::stepAside() {
    // Begins at left and is flipped first, so the first way out is to the right.
    wayOut = -wayOut;
    for (int frame = 0; frame < 20; ++frame) {
        // Repeated each frame because a thumb on the touch stick has to keep moving.
        steer(wayOut);
        step();
    }
}

// The keyboard gets only the changes: going from left to right sends A up and D down, and nothing
// for W and S. The pad's vertical axis is negated, since up is negative there.
void FighterBot::steer(Vec2 direction) {
    if (device == InputDevice::touch) {
        moveThumb(direction);
    } else if (device == InputDevice::pad) {
        driver.execute(fmt::format("pad axis 0 {}", direction.x));
        driver.execute(fmt::format("pad axis 1 {}", -direction.y));
    } else {
        for (const auto& [key, way] :
             {std::pair{"A", Vec2::left}, {"D", Vec2::right}, {"W", Vec2::up}, {"S", Vec2::down}})
            if (const bool down = dot(direction, way) > 0; down != (dot(steering, way) > 0))
                driver.execute(fmt::format("key {} {}", key, down ? "down" : "up"));
    }
    // Stored last, because the code above compares the new direction with the old one.
    steering = direction;
}

// The first move puts the thumb down at the centre and waits a frame, so the drag starts from
// there. A zero direction lifts it, or does nothing if it is already up.
void FighterBot::moveThumb(Vec2 direction) {
    if (direction == Vec2::zero && steering == Vec2::zero) return;
    const Vec2 centre = centreOf(control("Stick Area/Stick"));
    const auto thumb = [&](const char* phase, Vec2 at) {
        driver.execute(fmt::format("touch 0 {} {} {}", phase, at.x, at.y));
    };
    if (direction == Vec2::zero) return thumb("up", centre);
    if (steering == Vec2::zero) {
        thumb("down", centre);
        step();
    }
    // The stick speaks only while it moves, and a real thumb is never quite still.
    thumb("move", centre + direction * (Clock::frame() % 2 == 0 ? 50 : 54));
}

void FighterBot::press(const std::string& button) {
    for (const bool down : {true, false}) {
        hold(button, down);
        step();
    }
}

// Touch uses finger 1, as finger 0 is on the stick, so both can be down together. Keys and pad
// buttons are read from the button's own shortcut, so a changed binding is followed.
void FighterBot::hold(const std::string& button, bool down) {
    const Ref<SceneObject> controls = findObject("Fight Controls");
    const Ref<SceneObject> widget = controls->find("Buttons/" + button);
    const char* change = down ? "down" : "up";
    if (device == InputDevice::touch) {
        driver.execute(fmt::format("touch 1 {} {} {}", change, centreOf(widget).x, centreOf(widget).y));
    } else if (device == InputDevice::pad) {
        driver.execute(fmt::format("pad button {} {}", padButtonNumber(widget->get<Shortcut>()->pad), change));
    } else {
        driver.execute(fmt::format("key {} {}", keyName(widget->get<Shortcut>()->key), change));
    }
}

} // namespace game
