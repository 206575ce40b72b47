#pragma once

#include "camera/rig/player_camera.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/menu/menu_pause.h"
#include "movement/ik/head_track.h"
#include "movement/ik/ik_system.h"
#include "movement/ik/upper_body_rotation_system.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "support/player_on_floor.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

/// The real player on a bare floor, its weapons manager in weapons mode and wired to the rig, ready for weapons
/// added with `addWeapon`.
class ArmedPlayer : public PlayerOnFloor {
protected:
    ArmedPlayer() {
        manager = character->get<playerWeaponsManager>();
        manager->playerCameraManager = at("Player/Camera Rig")->get<playerCamera>();
        manager->pauseManager = at("Player/Managers")->get<menuPause>();
        const auto player = at("Player");
        manager->IKManager = player->getInChildren<IKSystem>();
        manager->upperBodyRotationManager = player->getInChildren<upperBodyRotationSystem>();
        manager->headTrackManager = player->getInChildren<headTrack>();
        manager->headBobManager = player->getInChildren<headBob>();
        manager->powersManager = player->getInChildren<otherPowers>();
        manager->grabObjectsManager = player->getInChildren<grabObjects>();
        manager->mainCameraTransform = camera;
        manager->mainCamera = camera->get<Camera>();
        manager->weaponsModeActive = true;
        manager->weaponsSlotsAmount = 10;
    }

    /// A weapon under the character, listed last. `settings` are more fields of its record.
    Ref<IKWeaponSystem> addWeapon(const std::string& name, int numberKey, bool owned = true,
                                  const std::string& settings = "") {
        const auto weapon = make(fmt::format(
            R"({{"name": "{0}", "components": {{"IKWeaponSystem": {{}}}}, "children": [
                {{"name": "Firing", "components": {{"playerWeaponSystem": {{"weaponSettings":
                    {{"Name": "{0}", "numberKey": {1}{2}}}}}}}}}]}})",
            name, numberKey, settings.empty() ? "" : ", " + settings));
        weapon->setParent(character);
        const auto placement = weapon->get<IKWeaponSystem>();
        placement->weaponSystemManager = weapon->find("Firing")->get<playerWeaponSystem>();
        placement->weaponSystemManager->setCharacter(character, at("Player/Camera Rig"));
        placement->setWeaponEnabledState(owned);
        manager->weaponsList.add(placement);
        step(); // The weapon sets itself up before the manager reads it.
        return placement;
    }

    /// Makes `weapon` the current one, as the start does for the lowest key.
    void makeCurrent(Ref<IKWeaponSystem> weapon) {
        manager->anyWeaponAvailable = true;
        manager->setWeaponByElement(weapon);
    }

    static int keyOf(Ref<IKWeaponSystem> weapon) { return weapon->getWeaponSystemKeyNumber(); }

    Ref<playerWeaponsManager> manager;
};

} // namespace game
