/*
 * Builds the pistol that the weapon placement tests share and offers short cuts to put it in hand.
 * The constructor creates the weapon from JSON, records its markers by path, links it to the
 * player's components and lets it start; only then are `weapon` and `mesh` set. Tests then call a
 * carry method, which sets state flags and a pose directly with no draw movement, and compare the
 * weapon with a marker through `isAt`. Poses are compared in local space, which works because the
 * marker holders have no offset of their own. The numbers in the JSON set the timings that the
 * tests rely on, so a change there can break them.
 */
#pragma once

#include "camera/rig/player_camera.h"
#include "movement/ik/ik_system.h"
#include "support/player_on_floor.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

#include <map>

namespace game {

/// A pistol on the real player, its markers placed by hand so that each pose differs from the others in both
/// position and rotation. Every marker sits under a holder at the weapon's own origin, so its local pose is the one
/// that the weapon takes; the holster parent is the weapon's own object.
class WeaponOnPlayer : public PlayerOnFloor {
protected:
    WeaponOnPlayer() {
        pistol = make(weaponJson);
        // The pistol becomes a child of the character, and the pose set below is relative to it:
        // 1.2 m up and 0.2 m ahead.
        pistol->setParentLocal(character);
        // Found now: the weapon's start renames its object and gathers the keep markers under the holster.
        rememberMarkers(pistol, "");
        pistol->setLocalPose({0, 1.2f, 0.2f}, Quat::identity);
        // What a scene's weapons fragment gives the player's manager.
        const Ref<playerWeaponsManager> manager = character->get<playerWeaponsManager>();
        // These links, and the ones to the weapon below, are made before the frames at the end of
        // the constructor, because the start runs in those frames.
        manager->playerCameraManager = at("Player")->getInChildren<playerCamera>();
        manager->IKManager = character->get<IKSystem>();
        firing = pistol->find("Weapon")->get<playerWeaponSystem>();
        firing->playerControllerSceneObject = character;
        ik = pistol->get<IKWeaponSystem>();
        ik->player = character;
        ik->setWeaponSystemManager();
        // The "**" lets the search find the hand bones at whatever depth they lie under the model.
        // The right hand is passed first, unlike the goal setters of the same component, which
        // take the left value first.
        ik->setHandTransform(character->find("Model/**/RightHand"), character->find("Model/**/LeftHand"));
        stepSeconds(0.05f); // past its start and its first physics step
        // Read after the start and not before it, since the start is what makes the weapon ready.
        weapon = ik->weaponTransform;
        // The map still knows the mesh by the path it had before the start renamed the weapon's
        // object, so looking it up here does not depend on the new name.
        mesh = marker("Weapon/Mesh");
    }

    /// The weapon in hand in third person, at its walk pose, current and owned.
    void carryInThirdPerson() {
        // The same state is kept in several flags of two components. They are set together, so
        // that neither one takes the weapon for holstered.
        ik->weaponEnabled = ik->currentWeapon = true;
        ik->carrying = ik->carryingWeapon = true;
        firing->carryingWeaponInThirdPerson = true;
        // The weapon may hang from another parent, and the marker poses are only right for a child
        // of the pistol.
        weapon->setParent(pistol);
        placeAt(marker("Third Person/Walk"));
    }

    void carryInFirstPerson() {
        // The view is switched first, so that what follows already belongs to first person. Third
        // person has no such step, as its tests leave the view as the fixture made it.
        setFirstPerson(true);
        ik->weaponEnabled = ik->currentWeapon = true;
        ik->carrying = ik->carryingWeapon = true;
        firing->carryingWeaponInFirstPerson = true;
        placeAt(marker("First Person/Walk"));
    }

    // Changes only the flag that tells which view is active; the camera is not moved. Tests use it
    // to switch views within a frame.
    void setFirstPerson(bool state) { ik->weaponsManager->playerCameraManager->firstPersonActive = state; }

    // `std::map::at` throws for an unknown path, so a misspelt marker stops the test with an error
    // and does not give an empty reference.
    Ref<Transform> marker(const std::string& path) { return markers.at(path); }

    // Walks the whole tree beneath `parent` and stores each child under its full path. For "First
    // Person" and its child "Walk" the keys are "First Person" and "First Person/Walk". The full
    // path is needed because both views have markers named Walk, Aim and Run. Two siblings of the
    // same name would share a key, and the later one would win.
    void rememberMarkers(Ref<Transform> parent, const std::string& path) {
        for (const Ref<Transform> child : parent->children()) {
            const std::string childPath = path + child->name();
            markers[childPath] = child;
            rememberMarkers(child, childPath + "/");
        }
    }

    // Sets the pose at once, with no movement started and no flag changed.
    void placeAt(Ref<Transform> pose) { weapon->setLocalPose(pose->localPosition(), pose->localRotation()); }

    // One tolerance serves both checks: it is metres for the position and, times 100, degrees for
    // the rotation. The default of 0.001 allows 1 mm and 0.1 degrees, and 0.01 allows 1 cm and 1
    // degree. Rotation is tested first, so a weapon that is wrong in both is reported as turned.
    testing::AssertionResult isAt(Ref<Transform> pose, float tolerance = 1e-3f) {
        if (angleBetween(weapon->localRotation(), pose->localRotation()) > tolerance * 100)
            return testing::AssertionFailure() << "turned " << angleBetween(weapon->localRotation(), pose->localRotation())
                                               << " degrees from " << pose->name();
        return isNear(weapon->localPosition(), pose->localPosition(), tolerance);
    }

    Ref<SceneObject> pistol;
    Ref<IKWeaponSystem> ik;
    Ref<playerWeaponSystem> firing;
    // The moving part of the weapon, a different object from `pistol`, which carries the settings
    // and the markers.
    Ref<Transform> weapon;
    Ref<SceneObject> mesh; ///< Sways, and is shown and hidden.
    // Keyed by the path from the pistol, with the names the objects had before the start.
    std::map<std::string, Ref<Transform>> markers;

    // Object references are written as paths from the pistol, and "." is the pistol itself. The
    // two view holders have no position or rotation, which keeps them at the pistol's origin;
    // giving them one would make the local poses of their markers useless for comparison. An
    // `aimMovementSpeed` of 5 makes aiming take 0.2 s. The right hand draws the weapon and comes
    // first in `handsInfo`, and the tests pick the hands by that order. New markers need a pose of
    // their own, or `isAt` could not tell them apart.
    static constexpr const char* weaponJson = R"({
      "name": "Pistol",
      "components": {"IKWeaponSystem": {
        "weaponSceneObject": "Weapon", "layer": ["Default"],
        "thirdPersonWeaponInfo": {
          "walkPosition": "Third Person/Walk", "aimPosition": "Third Person/Aim", "keepPosition": "Third Person/Keep",
          "aimRecoilPosition": "Third Person/Aim Recoil", "walkRecoilPosition": "Third Person/Walk Recoil",
          "runPosition": "Third Person/Run",
          "checkSurfaceCollision": true, "surfaceCollisionPosition": "Third Person/Collision",
          "surfaceCollisionRayPosition": "Third Person/Ray", "collisionRayDistance": 0.5,
          "meleeAttackPosition": "Third Person/Melee", "meleeAttackRaycastPosition": "Weapon/Muzzle",
          "editAttachmentPosition": "Third Person/Edit",
          "aimMovementSpeed": 5, "drawWeaponMovementSpeed": 2, "keepPath": ["Third Person/Path 1", "Third Person/Path 2"],
          "weaponHasRecoil": true,
          "handsInfo": [
            {"Name": "Right", "limb": "RightHand", "position": "Weapon/Right Grip", "waypointFollower": "Right Follower",
             "usedToDrawWeapon": true, "elbowInfo": {"elbow": "RightElbow", "position": "Right Elbow", "elbowOriginalPosition": "."}},
            {"Name": "Left", "limb": "LeftHand", "position": "Weapon/Left Grip", "waypointFollower": "Left Follower",
             "elbowInfo": {"elbow": "LeftElbow", "position": "Left Elbow", "elbowOriginalPosition": "."}}]
        },
        "firstPersonWeaponInfo": {
          "walkPosition": "First Person/Walk", "aimPosition": "First Person/Aim", "keepPosition": "First Person/Keep",
          "sightPosition": "First Person/Sight", "crouchPosition": "First Person/Crouch",
          "aimRecoilPosition": "First Person/Aim Recoil", "walkRecoilPosition": "First Person/Walk Recoil",
          "crouchRecoilPosition": "First Person/Crouch Recoil", "sightRecoilPosition": "First Person/Sight Recoil",
          "runPosition": "First Person/Run", "jumpStartPosition": "First Person/Jump Start",
          "jumpEndPosition": "First Person/Jump End", "meleeAttackPosition": "First Person/Melee",
          "editAttachmentPosition": "First Person/Edit",
          "aimMovementSpeed": 5, "drawWeaponMovementSpeed": 2, "weaponHasRecoil": true,
          "useReloadMovement": true, "reloadSpline": "First Person/Reload"
        }
      }},
      "children": [
        {"name": "Weapon", "components": {"playerWeaponSystem": {"weaponSettings": {
           "Name": "Pistol", "weaponMesh": "Mesh", "weaponParent": ".."}}},
         "children": [{"name": "Mesh"}, {"name": "Muzzle", "position": [0, 0.05, 0.15]},
                      {"name": "Right Grip", "position": [0, -0.05, 0]}, {"name": "Left Grip", "position": [0, -0.05, 0.05]}]},
        {"name": "Right Follower"}, {"name": "Left Follower"}, {"name": "Right Elbow"}, {"name": "Left Elbow"},
        {"name": "Third Person", "children": [
          {"name": "Keep", "position": [0.2, -0.3, -0.1], "rotation": [80, 0, 0]},
          {"name": "Path 1", "position": [0.25, -0.1, 0.05], "rotation": [40, 5, 0]},
          {"name": "Path 2", "position": [0.25, 0, 0.2], "rotation": [20, 8, 0]},
          {"name": "Walk", "position": [0.2, 0, 0.3], "rotation": [10, 10, 0]},
          {"name": "Walk Recoil", "position": [0.2, 0.02, 0.25], "rotation": [0, 10, 0]},
          {"name": "Aim", "position": [0.1, 0.3, 0.4], "rotation": [0, 2, 0]},
          {"name": "Aim Recoil", "position": [0.1, 0.32, 0.36], "rotation": [-6, 2, 0]},
          {"name": "Ray", "position": [0.1, 0.35, 0.55], "rotation": [0, 2, 0]},
          {"name": "Run", "position": [0.25, -0.2, 0.2], "rotation": [30, 30, 0]},
          {"name": "Collision", "position": [0.15, 0.25, 0.2], "rotation": [-20, 40, 0]},
          {"name": "Melee", "position": [0, 0.2, 0.6], "rotation": [0, -30, 10]},
          {"name": "Edit", "position": [0, 0.1, 0.5], "rotation": [0, 60, 0]}]},
        {"name": "First Person", "children": [
          {"name": "Keep", "position": [0.2, -0.4, 0.1], "rotation": [60, 0, 0]},
          {"name": "Walk", "position": [0.15, -0.15, 0.3], "rotation": [0, 5, 0]},
          {"name": "Walk Recoil", "position": [0.15, -0.13, 0.26], "rotation": [-5, 5, 0]},
          {"name": "Crouch", "position": [0.12, -0.18, 0.28], "rotation": [0, 8, 5]},
          {"name": "Crouch Recoil", "position": [0.12, -0.16, 0.24], "rotation": [-5, 8, 5]},
          {"name": "Aim", "position": [0, -0.1, 0.25], "rotation": [0, 0, 1]},
          {"name": "Aim Recoil", "position": [0, -0.09, 0.22], "rotation": [-4, 0, 1]},
          {"name": "Sight", "position": [0, -0.08, 0.2], "rotation": [0, 0, 2]},
          {"name": "Sight Recoil", "position": [0, -0.07, 0.18], "rotation": [-3, 0, 2]},
          {"name": "Run", "position": [0.2, -0.25, 0.2], "rotation": [20, 40, 0]},
          {"name": "Jump Start", "position": [0.15, -0.1, 0.3], "rotation": [-10, 5, 0]},
          {"name": "Jump End", "position": [0.15, -0.2, 0.3], "rotation": [10, 5, 0]},
          {"name": "Melee", "position": [0, 0, 0.5], "rotation": [0, -20, 20]},
          {"name": "Edit", "position": [0, -0.05, 0.4], "rotation": [0, 50, 0]},
          {"name": "Reload", "components": {"BezierSpline": {
             "points": [[0.15, -0.15, 0.3], [0.1, -0.35, 0.3], [0.2, -0.35, 0.3], [0.15, -0.15, 0.3]],
             "modes": ["Free", "Free"], "lookDirectionList": ["Look"]}},
           "children": [{"name": "Look", "rotation": [40, 5, 0]}]}]}
      ]
    })";
};

} // namespace game
