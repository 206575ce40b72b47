#pragma once

#include "foundation/input/input_manager.h"
#include "powers/controller/other_powers.h"
#include "weapons/firing/projectile_system.h"
#include "support/player_on_floor.h"

namespace game {

/// The real player, in the powers mode, with a list of powers that each test fills.
class PowersOnFloor : public PlayerOnFloor {
protected:
    PowersOnFloor() {
        powers->settings.shootEnabled = powers->settings.changePowersEnabled = true;
        powers->shootsettings.powersSlotsAmount = 3;
    }

    /// A power of that key that fires the plain round and costs `cost`.
    Shared<otherPowers::Powers> addPower(const std::string& name, int key, float cost = 10) {
        auto power = Shared<otherPowers::Powers>::make();
        power->Name = name;
        power->numberKey = key;
        power->amountPowerNeeded = cost;
        power->projectile = loadTemplate("weapons/projectiles/round");
        powers->shootsettings.powersList.add(power);
        powers->updateAmountPowersEnabled();
        return power;
    }
    void choose(int index) {
        powers->choosedPower = index;
        powers->powerChanged();
    }
    int chosen() const { return powers->choosedPower; }
    static int projectilesFlying() { return findAllComponents<projectileSystem>().size(); }
    float energy() const { return powers->getCurrentEnergyAmount(); }
    void fire() {
        powers->inputHoldOrReleaseShootPower(true);
        step();
        powers->inputHoldOrReleaseShootPower(false);
    }

    Ref<otherPowers> powers = character->get<otherPowers>();
};

} // namespace game
