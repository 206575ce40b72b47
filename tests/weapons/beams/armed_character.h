#pragma once

#include "camera/rig/player_camera.h"
#include "support/game_test.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

/// The player, well away from the origin, holding a weapon whose firing side carries the components under test.
/// Whatever a test aims at stands around the origin.
class ArmedCharacter : public GameTest {
protected:
    /// `components` join the firing side's, written as members of a template's "components".
    void arm(const std::string& components = "") {
        openObjects(R"([{"template": "managers"}, {"template": "player/player", "name": "Player"},
            {"name": "Floor", "position": [0, -0.5, -40], "components": {"BoxCollider": {"size": [10, 1, 10]}}}])");
        const auto character = at("Player/Character");
        character->setPosition({0, 0, -40});
        const auto tool = make(R"({"name": "Tool", "components": {"IKWeaponSystem": {}}, "children": [
            {"name": "Firing", "components": {"SoundSource": {}, "playerWeaponSystem": {
                "weaponSettings": {"Name": "Tool", "clipSize": 100}})" +
                               (components.empty() ? "" : ", " + components) + "}}]}");
        tool->setParent(character);
        gun = tool->getInChildren<playerWeaponSystem>();
        placement = tool->get<IKWeaponSystem>();
        gun->setCharacter(character, at("Player")->getInChildren<playerCamera>()->object);
        step();
    }

    int clip() const { return gun->weaponSettings.clipSize; }

    Ref<playerWeaponSystem> gun;
    Ref<IKWeaponSystem> placement;
};

} // namespace game
