#pragma once

#include "game.h"
#include "platform/render/texture.h"

namespace game {

/// The hit points of a unit in a fight. At 0 its object gets the message "Death", again with each further damage.
class HealthSystem : public Component {
public:
    int MaxHp = 20;
    int CurrentHp = 20;
    bool invulnerable = false;
    bool is_player = false; ///< Healing also writes a percentage on the health bar.
    Asset<Texture> HUDPortrait;
    std::string PlayerName;
    Ref<SceneObject> Health_Bar;
    float currentHp_Float = 0;
    float maxHp_Float = 0;

    /// Raised for every unit, with the share of health that it has left.
    static Signal<float, Ref<SceneObject>>& onHealthChange();

    void SubstractHealth(int damage);
    void AddHealth(int amount);
    void SendHealthUpdateEvent();
    bool isDead() const { return CurrentHp == 0; }

    void onStart() override;

private:
    float share() const { return static_cast<float>(CurrentHp) / MaxHp; }
    void fillHealthBar();
};

} // namespace game
