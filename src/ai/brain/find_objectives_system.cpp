/*
 * Registers the brain's settings, running state and callable methods, and prepares it at the
 * start. The start looks up the collaborators and records the sphere radius and attack distances
 * as configured, which the targeting and riding code later returns to. From then on the trigger
 * callbacks feed the sphere's contacts in, while the frame loop picks and fights a target.
 */
#include "ai/brain/find_objectives_system.h"

#include "ai/factions/character_faction_manager.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "ai/patrols/ai_patrol_system.h"
#include "common/references.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"
#include "powers/abilities/check_collision_type.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// With `none`, `onFrame` still runs `closestTarget`, so the character spots and chases or flees,
// but returns before any attack or suspicion check.
ENUM(findObjectivesSystem::AIAttackType, none, weapons, melee, both);
// `visionRange` is halved where it is used: 90 admits a target less than 45 degrees off the
// forward direction, and 360 admits all but one exactly behind.
COMPONENT(findObjectivesSystem,
          FIELDS((timeToCheckSuspect, "s", 0), layerMask, layerToCheckTargets, attackType, (minDistanceToDraw, "m", 0),
                 (minDistanceToAim, "m", 0), (minDistanceToShoot, "m", 0), (minDistanceToMelee, "m", 0),
                 functionToDrawWeapon, functionToKeepWeapon, functionToAimWeapon, functionToStartToShoot,
                 functionToMelee, (extraFieldOfViewRadiusOnSpot, "m", 0), avoidEnemies, (visionRange, "degrees", 0, 360),
                 (minDistanceToAdquireTarget, "m", 0), allowDetectionWhenTooCloseEvenNotVisible,
                 ignoreVisionRangeWhenGetUp, (timeToIgnoreVisionRange, "s", 0), checkRaycastToViewTarget,
                 layerToCheckRaycastToViewTarget, rayCastPosition, fovTrigger, canHearNoises, layerToCheckNoises,
                 (raycastDistanceToCheckNoises, "m", 0), followPartnerOnTrigger, factionToFollowAsPartner,
                 surprisedCharacterStateName, wonderingCharacterStateName, alertFactionOnSpotted,
                 (alertFactionRadius, "m", 0), useEventOnSpotted, eventOnSpotted, useEventOnNoEnemies, eventOnNoEnemies,
                 showGizmo, gizmoColor, AINavMeshManager, factionManager, AIPatrolManager, usingDevicesManager,
                 playerControllerManager, weaponsManager, viewTrigger),
          STATE(enemies, notEnemies, fullEnemyList, onSpotted, runningAway, paused, enemyToShoot, previousEnemy,
                placeToShoot, (distanceToTarget, "m"), targetIsCharacter, targetIsVehicle, targetIsDriving,
                hasBeenAttacked, enemyAlertActive, ignoreVisionRangeActive, (lastTimePaused, "s"),
                (lastTimeSpotted, "s"), seeingCurrentTarget, partner, playerControllerPartner,
                (originalFOVRaduis, "m"), (originalMinDistanceToDraw, "m"), (originalMinDistanceToAim, "m"),
                (originalMinDistanceToShoot, "m"), (originalMinDistanceToMelee, "m"), emptyTargetPositionTransform,
                checkingThreat, threatInfoStored, posibleThreat, (timeToCheck, "s"), (timeWithoutThreatFound, "s"),
                weaponEquiped, aimingWeapon, searchingWeapon, characterHasWeapons, currentWeaponToGet,
                characterOnVehicle, currentVehicle, currentVehicleHUDManagerToGetOn, onGroundCheck),
          METHODS(checkObject, addPlayerAsPartner, enemyDetected, enemyLost, addEnemy, removeEnemy, addNotEnemey,
                  removeNotEnemy, enemyAlert, checkCharactersAroundAI, checkShootOrigin, searchEnemiesAround,
                  closestTarget, targetAdquired, canCheckSuspect, checkEventOnSpottedStateChange, checkNoisePosition,
                  isSearchingWeapon, checkSuspect, cancelCheckSuspect, resetCheckThreatValues, setAttackMode,
                  drawWeapon, aimWeapon, shootTarget, keepWeapon, meleeAttack, lootAtTarget, pauseAction,
                  resetAttackState, getOffFromVehicle));

void findObjectivesSystem::onStart() {
    findCollaborators();
    // `endSpottedState` restores this radius after a fight. The 0 for an empty `fovTrigger` does
    // no harm, since `setVisionRadius` skips an empty trigger too.
    originalFOVRaduis = fovTrigger ? fovTrigger->radius() : 0;
    // `setAttackDistances` adds a vehicle's radius to these four copies, not to the current
    // values, so extras never pile up: a shooting distance of 10 becomes 13 for a radius of 3,
    // then 12 for a radius of 2, and 10 again for 0. A distance changed after the start is
    // therefore overwritten at the next call.
    originalMinDistanceToDraw = minDistanceToDraw;
    originalMinDistanceToAim = minDistanceToAim;
    originalMinDistanceToShoot = minDistanceToShoot;
    originalMinDistanceToMelee = minDistanceToMelee;
    // A walk target for heard noises, beside the brain so that it moves with nothing.
    emptyTargetPositionTransform = createObject("Empty Target Position Transform", object->parent());
}

void findObjectivesSystem::findCollaborators() {
    // Any of these may stay empty, so users test them first or rely on a caller that did, as
    // `boardPartnerVehicle` relies on the test in `onFrame`.
    fillFrom(object, AINavMeshManager, factionManager, AIPatrolManager, usingDevicesManager, playerControllerManager,
             weaponsManager);
    fillFromTree(object, viewTrigger);
}

// The sphere reporting here changes size: spotting a target at 12 m with an extra of 5 sets it to
// 17 m until the fight ends.
void findObjectivesSystem::onTriggerEnter(Ref<Collider> other) { checkTriggerInfo(other, true); }

void findObjectivesSystem::onTriggerExit(Ref<Collider> other) { checkTriggerInfo(other, false); }

} // namespace game
