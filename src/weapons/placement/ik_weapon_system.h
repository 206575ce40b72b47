#pragma once

#include "game.h"
#include "weapons/placement/ik_weapon_info.h"

namespace game {

class playerWeaponSystem;

/// A weapon's placement side. So far it only says what the weapon is and whether it is owned.
class IKWeaponSystem : public Component {
public:
    /// The camera shake of one shot or blow.
    struct weaponShotShakeInfo {
        float shotForce = 0;
        float shakeSmooth = 0;
        float shakeDuration = 0; ///< Seconds.
        Vec3 shakePosition;      ///< Used in first person only.
        Vec3 shakeRotation;      ///< Degrees.
    };

    Ref<playerWeaponSystem> weaponSystemManager;
    bool weaponEnabled = false; ///< The character owns it.

    bool isWeaponEnabled() const { return weaponEnabled; }
    void setWeaponEnabledState(bool state) { weaponEnabled = state; }
    Ref<playerWeaponSystem> getWeaponSystemManager() const { return weaponSystemManager; }
    std::string getWeaponSystemName() const;
};

} // namespace game
