/*
 * Keeps a unit's hit points between 0 and MaxHp and tells the rest of the game about them. Each
 * change goes through a clamp, then to the health bar of the object tagged "Player", and last to
 * the app-wide signal, which is raised for other units too.
 */
#include "level/units/health_system.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

COMPONENT(HealthSystem, FIELDS((MaxHp, "", 0), (CurrentHp, "", 0), invulnerable, is_player, HUDPortrait, PlayerName),
          STATE(Health_Bar), STATE(currentHp_Float, maxHp_Float),
          METHODS(SubstractHealth, AddHealth, SendHealthUpdateEvent));

Signal<float, Ref<SceneObject>>& HealthSystem::onHealthChange() {
    // The local type gives this signal an identity of its own among the app-wide objects.
    struct HealthChanges : Signal<float, Ref<SceneObject>> {};
    return appWide<HealthChanges>();
}

void HealthSystem::onStart() {
    SendHealthUpdateEvent();
    if (object->hasTag("Player")) Health_Bar = findWithTag("health_bar");
}

void HealthSystem::SubstractHealth(int damage) {
    if (!invulnerable) {
        // With 5 points left, a damage of 8 gives 0 and not -3, which isDead() relies on.
        CurrentHp = clampInt(CurrentHp - damage, 0, MaxHp);
        if (isDead()) {
            // The tag changes before the message goes out, so whoever handles "Death" already
            // finds "dead".
            if (object->hasTag("Enemy")) object->setTag("dead");
            object->send("Death");
        }
    }
    currentHp_Float = static_cast<float>(CurrentHp);
    maxHp_Float = static_cast<float>(MaxHp);
    fillHealthBar();
    SendHealthUpdateEvent();
}

void HealthSystem::AddHealth(int amount) {
    CurrentHp = clampInt(CurrentHp + amount, 0, MaxHp);
    fillHealthBar();
    if (is_player && Health_Bar) Health_Bar->getInChildren<Text>()->text = numberText(share() * 100) + " %";
    SendHealthUpdateEvent();
}

void HealthSystem::SendHealthUpdateEvent() { onHealthChange()(1.f / MaxHp * CurrentHp, object); }

void HealthSystem::fillHealthBar() {
    if (Health_Bar && object->hasTag("Player")) Health_Bar->get<Image>()->setFillAmount(share());
}

} // namespace game
