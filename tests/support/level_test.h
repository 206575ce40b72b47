#pragma once

#include "level/flow/game_data.h"
#include "level/hud/ingame_gui.h"
#include "level/units/health_system.h"
#include "level/waves/enemy_wave_system.h"
#include "platform/storage/preferences.h"
#include "support/fighter_bot.h"
#include "support/play_test.h"
#include "support/runner_bot.h"

namespace game {

/// Plays the level scene.
class LevelTest : public PlayTest {
protected:
    void openLevel(int number) {
        game_data::Instance()->level_no = number;
        openScene("1");
        step(2);
    }
    void startLevel(int number) {
        openLevel(number);
        tap("Canvas/Start/Start");
    }

    bool sloppyFighter = false; ///< As one who has read only the hints.

    static bool shown(const std::string& path) { return at(path)->isActive(); }
    static std::string textAt(const std::string& path) { return at(path)->get<Text>()->text; }
    static bool inFight() { return shown("Fight"); }
    static Ref<HealthSystem> fighterHealth() { return findWithTag("Player")->get<HealthSystem>(); }
    static Ref<EnemyWave_System> waves() { return at("Waves")->get<EnemyWave_System>(); }
    /// Where the beacon stands.
    static Vec3 nextRoof() { return findObject("Beacon")->position(); }

    /// Ropes and crawls to the beacon, by input alone.
    [[nodiscard]] bool runToNextFight() {
        step(); // The beacon moves on in the first frame back on the roofs.
        return RunnerBot(*world).reachRoof(nextRoof()) && inFight();
    }
    /// Fights, by input alone, until the rooftops are back or the success panel is up.
    [[nodiscard]] bool winFight() {
        FighterBot bot(*world);
        if (sloppyFighter) bot.playSloppily();
        return bot.winFight() && stepUntil([] { return !inFight() || shown("Canvas/Success"); }, 15);
    }
    [[nodiscard]] bool winLevel() {
        while (!shown("Canvas/Success"))
            if (!runToNextFight() || !winFight()) return false;
        return true;
    }

    // Short cuts, for tests of what comes after.

    void jumpToNextFight() {
        at("Rooftops/Runner/Character")->setPosition(nextRoof());
        step(3);
    }
    void killOneEnemy() {
        findWithTag("Enemy")->get<HealthSystem>()->SubstractHealth(1000);
        step(2);
    }
    void skipToSuccess() {
        for (int frame = 0; frame < 6000 && !shown("Canvas/Success"); ++frame) {
            if (!inFight()) jumpToNextFight();
            if (findWithTag("Enemy")) killOneEnemy();
            step();
        }
    }
};

} // namespace game
