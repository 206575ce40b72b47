#include "play/game/watchdog.h"

#include "foundation/motor/player_controller.h"
#include "hud/console/console_mode.h"
#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"
#include "level/fighter/player_combat/player_combat.h"
#include "platform/ui/routing/walking.h"
#include "weapons/time_bullet.h"

namespace game {

namespace {

constexpr int framesBetweenChecks = 6;
constexpr float secondsBetweenChecks = framesBetweenChecks / 60.0f;

[[noreturn]] void report(const std::string& trouble, const SceneObject& object) {
    const Vec3 place = object.position();
    throw std::runtime_error(fmt::format("{} {} at ({}, {}, {})", object.path(), trouble, place.x, place.y, place.z));
}

void checkPoses() {
    for (const Ref<SceneObject> root : rootObjects()) {
        for (const Ref<SceneObject> object : root->subtree()) {
            const Vec3 sum = object->localPosition() + object->localScale() + object->localRotation() * Vec3::one;
            if (!std::isfinite(sum.x + sum.y + sum.z)) report("has a pose that is not finite", *object);
        }
    }
}

void checkInsideArena(Ref<SceneObject> unit) {
    constexpr float wallThickness = 0.5f;
    const Vec3 place = unit->position();
    const float leftWall = findObject("Left wall")->position().x;
    const float rightWall = findObject("Right wall")->position().x;
    const bool betweenWalls = (place.x - leftWall) * (place.x - rightWall) < 0;
    if (!betweenWalls || place.y < -wallThickness || std::abs(place.z) > 4) report("is out of the arena", *unit);
}

/// Flight has no ceiling, so only the ground and the horizon bound the world.
void checkInsideWorld(Ref<SceneObject> runner) {
    const Vec3 place = runner->position();
    if (place.y < -30 || place.withY(0).length() > 1000) report("is out of the world", *runner);
}

/// The characters that input moves: the player's, and one that he controls from afar. Guards and allies share their
/// motor, and come first in a scene that lists them before its players, as the operation lists its scout.
List<Ref<SceneObject>> charactersUnderInput() {
    List<Ref<SceneObject>> characters;
    for (const Ref<playerController> motor : findAllComponents<playerController>())
        if (!motor->isCharacterUsedByAI()) characters.add(motor->object);
    return characters;
}

/// A cut-in holds the player for some seconds of game time, which bullet time chosen before it stretches.
bool cutInHoldsThePlayer() {
    return findAllComponents<pauseOrResumePlayerControllerAndCameraSystem>().any(
        [](Ref<pauseOrResumePlayerControllerAndCameraSystem> cutIn) { return cutIn->playerComponentsPaused; });
}

/// It takes the keys that would move the player.
bool consoleOpen() {
    const Ref<consoleMode> console = findComponent<consoleMode>();
    return console && console->consoleOpened;
}

} // namespace

void Watchdog::check() {
    if (++frames % framesBetweenChecks != 0) return;
    checkPoses();
    const bool panelUp = !walkableControls().empty() || consoleOpen();
    checkTime(panelUp);
    if (const auto fighter = findComponent<PlayerCombat>()) {
        checkInsideArena(fighter->object);
        for (const Ref<SceneObject> enemy : findAllWithTag("Enemy"))
            checkInsideArena(enemy);
        checkHeroes({fighter->object}, panelUp);
    } else if (const List<Ref<SceneObject>> runners = charactersUnderInput(); !runners.empty()) {
        for (const Ref<SceneObject> runner : runners)
            checkInsideWorld(runner);
        checkHeroes(runners, panelUp);
    }
}

void Watchdog::checkTime(bool panelUp) {
    frozenFor = Clock::scale() == 0 && !panelUp ? frozenFor + secondsBetweenChecks : 0;
    // Long enough to answer the prompt for a new key, which has no control.
    if (frozenFor > 12) throw std::runtime_error("time stands still with no panel up");
    // Bullet time lasts as long as the player likes.
    const Ref<timeBullet> bulletTime = findComponent<timeBullet>();
    const bool byChoice = bulletTime && bulletTime->timeBulletActivated;
    const bool slowed = Clock::scale() != 1 && !byChoice;
    slowedFor = slowed && !panelUp ? slowedFor + secondsBetweenChecks : 0;
    if (slowedFor > 15) throw std::runtime_error(fmt::format("time stays at a scale of {}", Clock::scale()));
}

/// Input answers while any of them gets somewhere: a player who steers another from afar stands still himself.
void Watchdog::checkHeroes(const List<Ref<SceneObject>>& heroes, bool panelUp) {
    List<Vec3> places;
    for (const Ref<SceneObject> hero : heroes)
        places.add(hero->position());
    bool moved = places.size() != lastPlaces.size();
    for (int i = 0; i < places.size() && !moved; ++i)
        moved = distance(places[i], lastPlaces[i]) > 0.3f;
    if (moved) {
        lastPlaces = places;
        stillFor = 0;
    }
    if (!panelUp) stillFor += cutInHoldsThePlayer() ? secondsBetweenChecks * Clock::scale() : secondsBetweenChecks;
    if (stillFor > 20) report("does not answer to input", *heroes[0]);
}

} // namespace game
