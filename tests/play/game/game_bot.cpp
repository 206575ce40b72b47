/*
 * Plays the game as a user would, by looking at which scene objects are shown and pressing what is
 * offered. Waiting and playing both go through dismissPanel, so an ad or question that pops up is
 * cleared wherever it appears. Within a level, finishLevel hands each turn to run or fight,
 * depending on whether the fight is shown, until a result panel is up. Whatever cannot be got past
 * ends in an exception.
 */
#include "play/game/game_bot.h"

#include "frontend/store/coins.h"
#include "level/units/health_system.h"
#include "platform/storage/preferences.h"
#include "support/runner_bot.h"

namespace game {

namespace {

// A missing object and an inactive one both give false, so a path can be polled before its scene
// has loaded.
bool shown(const std::string& path) {
    const Ref<SceneObject> object = objectAtPath(path);
    return object && object->isActive();
}

/// The path of `control` on the card that a page of the menu shows.
std::string onShownCard(const std::string& page, const std::string& control) {
    // The page must be loaded and have an active card, as neither lookup is checked.
    const Ref<SceneObject> cards = objectAtPath("Canvas/" + page + "/Cards");
    const Ref<SceneObject> card = cards->children().find([](Ref<SceneObject> child) { return child->isActive(); });
    return card->path() + "/" + control;
}

} // namespace

void GameBot::waitFor(const std::string& what, const std::function<bool()>& done) {
    constexpr float patienceSeconds = 20;
    const float deadline = Clock::realNow() + patienceSeconds;
    // The condition is tested before anything is pressed or stepped, so one that already holds
    // changes nothing.
    while (!done()) {
        if (Clock::realNow() > deadline || world.isQuitting()) throw std::runtime_error("waited in vain for " + what);
        if (!dismissPanel()) driver.step(1);
    }
}

// Presses at most one button a call, the first in list order that is offered; callers come back
// for the next panel.
bool GameBot::dismissPanel() {
    // The runner's own menus hold him as well.
    for (const char* path :
         {"Canvas/Consent/Decline", "Canvas/Languages/List/English", "Canvas/House Ads/Interstitial/Poster/Ways/Close",
          "Canvas/Start/Start", "Canvas/Pause/Choices/Resume", "Canvas/Help/Resume", "Canvas/Store/Close",
          "Canvas/Like/Answers/No", "Canvas/Rate/Answers/Later", "Canvas/Share/Answers/Later",
          "Rooftops/Runner/Managers/Canvas/Mission Log/Close"}) {
        if (!MenuBot::isOffered(path)) continue;
        menus.press(path);
        return true;
    }
    return false;
}

void GameBot::passFrontEnd() {
    waitFor("the title page", [] { return MenuBot::isOffered("Canvas/Title/Choices/Play"); });
    menus.press("Canvas/Title/Choices/Play");
    menus.press(onShownCard("Characters", "Owned/Next"));
    menus.press(onShownCard("Weapon_Selection", "Next"));
}

void GameBot::chooseLevel(int level) {
    buyMedicKits();
    menus.press(fmt::format("Canvas/Levels/Strip/Content/Level {}/Open", level));
    // The wait ends as soon as the start panel is up, before dismissPanel could press it away.
    // That is left to finishLevel.
    waitFor("the level", [] { return shown("Canvas/Start"); });
}

void GameBot::buyMedicKits() {
    constexpr int price = 15, wantedKits = 6;
    const auto wantsMore = [] { return Preferences::getInt("Player_Medic") < wantedKits && storedCoins() >= price; };
    if (!wantsMore()) return;
    menus.press("Canvas/Shop");
    // The cap on packs ends the loop even if buying does not raise the stored count.
    for (int packs = 0; packs < wantedKits && wantsMore(); ++packs)
        menus.press("Canvas/Store/Medic/Buy");
    menus.press("Canvas/Store/Close");
}

bool GameBot::finishLevel() {
    constexpr float patienceSeconds = 900;
    // Checked only between turns, so a long run or fight can overshoot it.
    const float deadline = Clock::realNow() + patienceSeconds;
    while (!shown("Canvas/Success") && !shown("Canvas/Fail")) {
        if (Clock::realNow() > deadline) throw std::runtime_error("the level does not end");
        driver.step(1);
        // A turn is played only if no panel was pressed and time is running; otherwise the loop
        // just steps on.
        if (!dismissPanel() && Clock::scale() > 0) shown("Fight") ? fight() : run();
    }
    return shown("Canvas/Success");
}

void GameBot::run() {
    driver.step(1); // The beacon moves on in the first frame back on the roofs.
    const Ref<SceneObject> beacon = findObject("Beacon");
    // The step above may have started the fight or removed the beacon, and then there is nowhere
    // to run.
    if (!beacon || shown("Fight")) return;
    RunnerBot bot(world, device);
    if (bot.reachRoof(beacon->position(), 120)) return;
    const Vec3 place = bot.runner->position();
    throw std::runtime_error(fmt::format("the runner is stuck at ({}, {}, {})", place.x, place.y, place.z));
}

void GameBot::fight() {
    constexpr float secondsBetweenLooks = 1;
    // Without a win the turn goes on to the health check, and finishLevel calls again.
    if (!findWithTag("Enemy") || FighterBot(world, device).winFight(secondsBetweenLooks)) return;
    const Ref<HealthSystem> health = findWithTag("Player")->get<HealthSystem>();
    const std::string medic = "Canvas/HUD/Fight/Medic";
    // With a maximum of 100, 49 calls for a kit and 50 does not.
    const bool needsKit = !health->isDead() && health->CurrentHp < health->MaxHp / 2;
    if (!needsKit || Preferences::getInt("Player_Medic") <= 0 || !MenuBot::isOffered(medic)) return;
    menus.press(medic);
    ++medicKitsUsed;
}

void GameBot::goOn() {
    const std::string next = "Canvas/Success/Ways/Next";
    // After a lost level this button never comes, and the wait throws.
    waitFor("the way on", [&] { return MenuBot::isOffered(next); });
    menus.press(next);
    waitFor("the level list", [] { return MenuBot::isOffered("Canvas/Levels/Back"); });
}

} // namespace game
