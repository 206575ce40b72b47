#pragma once

#include "level/enemies/enemy_ai.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/input/ui_joystick.h"
#include "level/units/health_system.h"
#include "support/fighter_bot.h"
#include "support/play_test.h"

namespace game {

/// Nothing that a move takes away for a while is still missing: time, buttons, stick, or the enemies' wits.
inline bool isNothingLocked(Ref<PlayerCombat> fighter) {
    const bool anyHeld = EnemyAI::all().any([](Ref<EnemyAI> enemy) { return !enemy->enableAI || enemy->isDown(); });
    return !anyHeld && fighter->playerState->currentState == UNITSTATE::IDLE && Clock::scale() == 1 &&
           findObject("Fight Controls/Buttons") && fighter->CanAttack && fighter->Can_Get_Hit &&
           !fighter->stick()->Stop_JoyStick_During_Grab;
}

/// The first fighter alone in the practice arena, at the origin and facing right, which is -x.
class FightTest : public PlayTest {
protected:
    /// `more` is further objects, each with a comma before it.
    void openArena(const std::string& more = "", InputDevice device = InputDevice::keyboardAndMouse) {
        openObjects(R"([{"template": "fight/practice"}, {"template": "fight/fighter_1"})" + more + "]");
        fighter = findComponent<PlayerCombat>();
        bot.emplace(*world, device);
        step(10);
    }

    static Ref<EnemyAI> addEnemy(const std::string& kind, float x) {
        const Ref<EnemyAI> enemy = spawn("fight/enemies/" + kind, {x, 0, 0})->get<EnemyAI>();
        enemy->randomizeValues = false;
        return enemy;
    }
    /// A thug that walks up but never attacks, and lasts.
    static Ref<EnemyAI> addSparringPartner(float x) {
        const Ref<EnemyAI> enemy = addEnemy("thug", x);
        enemy->attackInterval = infinity;
        healthOf(enemy).MaxHp = healthOf(enemy).CurrentHp = 500;
        return enemy;
    }

    static HealthSystem& healthOf(Ref<Component> unit) { return *unit->object->get<HealthSystem>(); }
    static const std::string& poseOf(Ref<Component> unit) {
        return unit->object->getInChildren<Animator>()->stateName();
    }
    UNITSTATE state() const { return fighter->playerState->currentState; }
    Vec3 place() const { return fighter->object->position(); }

    [[nodiscard]] bool fighterReaches(UNITSTATE wanted, float maxSeconds = 6) {
        return stepUntil([&] { return state() == wanted; }, maxSeconds);
    }
    [[nodiscard]] bool reaches(Ref<EnemyAI> enemy, UNITSTATE wanted, float maxSeconds = 6) {
        return stepUntil([&] { return enemy->enemyState == wanted; }, maxSeconds);
    }
    /// Steps until the unit loses health, and tells how much; 0 when it does not.
    int nextDamageTo(Ref<Component> unit, float maxSeconds = 4) {
        const int before = healthOf(unit).CurrentHp;
        return stepUntil([&] { return healthOf(unit).CurrentHp < before; }, maxSeconds)
                   ? before - healthOf(unit).CurrentHp
                   : 0;
    }

    Ref<PlayerCombat> fighter;
    std::optional<FighterBot> bot;
};

} // namespace game
