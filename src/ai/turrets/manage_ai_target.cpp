/*
 * Each frame picks the closest target, then either turns the eyes to the aim point of a spotted
 * enemy or weighs a suspect. checkSuspect opens a suspicion, checkSuspectInView adds up the time
 * the aim ray spends on and off the suspect, and the suspicion ends in addEnemy, a cancellation or
 * a reset. Hacking and pausing stop the frame loop, while the message methods can still change its
 * state in the meantime. A successful hack changes tag and faction and then empties the enemy
 * lists and the suspicion, which were built up under the old faction.
 */
#include "ai/turrets/manage_ai_target.h"

#include "ai/factions/character_faction_manager.h"
#include "damage/health/health.h"
#include "damage/router/apply_damage.h"
#include "devices/hacking/enemy_hack_panel.h"
#include "foundation/motor/player_controller.h"
#include "hud/state_icons/character_state_icon_system.h"
#include "map/map_object_information.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"
#include "powers/abilities/check_collision_type.h"

// Set-up, the frame loop, suspicion and hacking. Targets, the faction test and the line of sight are in
// turret_targets.cpp.

namespace game {

COMPONENT(manageAITarget,
          FIELDS((timeToCheckSuspect, "s", 0), layerMask, layerToCheckTargets, (extraFieldOfViewRadiusOnSpot, "m"),
                 rayCastPosition, fovTrigger, checkRaycastToViewTarget, layerToCheckRaycastToViewTarget,
                 (checkIfTargetIsPhysicallyVisibleRadius, "", 0, 1), (visionRange, "degrees", 0, 360),
                 (minDistanceToAdquireTarget, "m", 0), allowDetectionWhenTooCloseEvenNotVisible, hackDevice,
                 factionToChangeName, surprisedCharacterStateName, wonderingCharacterStateName, alertFactionOnSpotted,
                 (alertFactionRadius, "m", 0), showGizmo, gizmoColor),
          STATE(enemies, notEnemies, fullEnemyList, onSpotted, paused, checkingThreat, enemyToShoot, placeToShoot,
                hacking, hackFailed, posibleThreat, threatInfoStored, timeToCheck, timeWithoutThreatFound,
                targetIsCharacter, targetIsVehicle, targetIsDriving, seeingCurrentTarget, hasBeenAttacked,
                enemyAlertActive, originalFOVRaduis, currentPlayerController, currentVehicleHUDManager, viewTrigger,
                factionManager, characterStateIconManager),
          METHODS(pauseAI, checkPossibleTarget, checkSuspect, cancelCheckSuspect, enemyAlert, checkCharactersAroundAI,
                  checkShootOrigin, setAIStateToDead, shootTarget, enemyDetected, enemyLost, addEnemy, removeEnemy,
                  addNotEnemey, removeNotEnemy, resetCheckThreatValues, setCharacterStateIcon,
                  disableCharacterStateIcon, activateHack, setCorrectlyHackedState, setIncorrectlyHackedState,
                  setHackResult));

namespace {

/// Fraction a second with which the eyes turn toward what they look at.
constexpr float lookSpeed = 10;

} // namespace

void manageAITarget::onStart() {
    originalFOVRaduis = fovTrigger->radius();
    viewTrigger = object->getInChildren<checkCollisionType>(Search::includeHidden);
    factionManager = object->get<characterFactionManager>();
    // May stay null: both icon helpers test it, so a turret without state icons works as well.
    characterStateIconManager = object->getInChildren<characterStateIconSystem>(Search::includeHidden);
    // An already friendly turret cannot be hacked.
    if (object->hasTag("friend") && hackDevice) hackDevice->setActive(false);
}

void manageAITarget::onFrame() {
    if (showGizmo) drawAlertRadius();
    // Either flag halts target choice, turning and the suspicion timers. The timers keep their
    // values, so a suspicion goes on from where it stood.
    if (hacking || paused) return;
    // Comes before the test of onSpotted, so that a change it makes to the flag or the aim point
    // counts in this same frame.
    closestTarget();
    // Firing is the turret body's work.
    if (onSpotted) {
        // The return below keeps a suspicion from advancing while an enemy is spotted.
        lootAtTarget(placeToShoot);
        return;
    }
    // The reference is tested besides the flag because a suspect destroyed in the meantime leaves
    // an empty one behind, and checkSuspectInView uses it unchecked.
    if (checkingThreat && posibleThreat) checkSuspectInView();
}

/// A suspect that stays in the aim long enough becomes an enemy; one that does not is let go.
void manageAITarget::checkSuspectInView() {
    // A copy, because the calls below may clear the member while the suspect is still needed.
    const Ref<SceneObject> suspect = posibleThreat;
    if (!placeToShoot) {
        // A suspect found dead ends the suspicion before an aim point is asked for.
        if (applyDamage::checkIfDead(suspect)) {
            cancelCheckSuspect(suspect);
            return;
        }
        placeToShoot = applyDamage::getPlaceToShoot(suspect);
    }
    // Limits the icon to one request for each suspicion instead of one a frame.
    if (!threatInfoStored) {
        const auto motor = suspect->get<playerController>();
        // Suspects without a playerController get the icon at once; a player gets it only if
        // visible to the AI at this moment. The flag is set either way, so this is not tried
        // again.
        if (!motor || motor->isCharacterVisibleToAI()) setCharacterStateIcon(wonderingCharacterStateName);
        threatInfoStored = true;
    }
    // Turns before the ray is cast, so the ray already uses this frame's direction.
    if (placeToShoot) lootAtTarget(placeToShoot);
    // The ray follows the eyes' forward, not the line to the suspect, so time on the suspect
    // starts to count only once the eyes have turned to it.
    const RayHit hit = Physics::castRay(rayCastPosition->position(), rayCastPosition->forward(), infinity, layerMask);
    // A ray that meets nothing advances neither timer.
    if (!hit) return;
    // A hit on a child, such as a limb's collider, counts as the suspect itself.
    const bool onSuspect = hit.object == suspect || hit.object->isInside(suspect);
    (onSuspect ? timeToCheck : timeWithoutThreatFound) += Clock::frameTime();
    // The time need not be unbroken, since neither timer resets the other. With a limit of 2 s,
    // 1.2 s on the suspect, 0.5 s off and 0.9 s on again give 2.1 s, and it becomes an enemy. With
    // a limit of 0 the first frame on the suspect is enough.
    if (timeToCheck > timeToCheckSuspect) {
        timeToCheck = 0;
        checkingThreat = false;
        threatInfoStored = false;
        addEnemy(suspect);
        posibleThreat = nullptr;
        disableCharacterStateIcon();
    }
    // The same limit serves for giving up, counted over the frames in which the ray met something
    // else.
    if (timeWithoutThreatFound > timeToCheckSuspect) resetCheckThreatValues();
}

// Eases toward the goal by a share of the remaining angle. A frame of 0.02 s gives 0.02 * 10 =
// 0.2, so 30 degrees off becomes 24. An empty objective is accepted, as onFrame passes
// placeToShoot without testing it.
void manageAITarget::lootAtTarget(Ref<Transform> objective) {
    if (!objective) return;
    const Quat goal = Quat::look(objective->position() - rayCastPosition->position(), object->up());
    rayCastPosition->setRotation(slerp(rayCastPosition->rotation(), goal, Clock::frameTime() * lookSpeed));
}

// Suspicion.

bool manageAITarget::canCheckSuspect(Ref<SceneObject> currentSuspect) const {
    return layerToCheckTargets.contains(currentSuspect->layer());
}

void manageAITarget::checkSuspect(Ref<SceneObject> currentSuspect) {
    // One suspicion at a time: a second suspect is ignored until the first is settled, and a
    // spotted enemy rules out new ones.
    if (!canCheckSuspect(currentSuspect) || !checkCharacterFaction(currentSuspect, false) || onSpotted ||
        posibleThreat)
        return;
    if (targetIsDriving || applyDamage::isVehicle(currentSuspect)) {
        targetIsDriving = false;
        targetIsVehicle = true;
    }
    // With the check on, a suspect behind cover does not start a suspicion.
    if (checkRaycastToViewTarget && !checkIfTargetIsPhysicallyVisible(currentSuspect, true)) return;
    posibleThreat = currentSuspect;
    checkingThreat = true;
    // A suspect seen during a hack brings the brain back to work.
    hacking = false;
}

void manageAITarget::cancelCheckSuspect(Ref<SceneObject> currentSuspect) {
    if (!checkCharacterFaction(currentSuspect, false) || onSpotted || !posibleThreat) return;
    placeToShoot = nullptr;
    posibleThreat = nullptr;
    checkingThreat = false;
    threatInfoStored = false;
    timeToCheck = 0;
    // Tells the turret body of the cancellation; resetCheckThreatValues clears the state without a
    // message.
    object->send("cancelCheckSuspectTurret", {}, Receiver::required);
    disableCharacterStateIcon();
}

// Clears without a faction test, so setHackResult can call it after the turret has changed sides.
void manageAITarget::resetCheckThreatValues() {
    placeToShoot = nullptr;
    posibleThreat = nullptr;
    checkingThreat = false;
    threatInfoStored = false;
    timeToCheck = 0;
    timeWithoutThreatFound = 0;
    disableCharacterStateIcon();
}

// Messages of its faction and health.

void manageAITarget::enemyAlert(Ref<SceneObject> target) {
    enemyDetected(target);
    enemyAlertActive = true;
}

/// Characters destroyed since they came into view are dropped, not asked about.
void manageAITarget::checkCharactersAroundAI() {
    // The loop below runs over a copy of the list, so enemyDetected is free to change notEnemies
    // meanwhile.
    notEnemies.removeWhere([](const Ref<SceneObject>& other) { return !other; });
    const List<Ref<SceneObject>> around = notEnemies;
    for (const Ref<SceneObject>& other : around)
        enemyDetected(other);
}

// An attacker skips the suspicion and becomes an enemy directly, and the faction learns of it too.
// Once an enemy is spotted, further attackers change nothing here.
void manageAITarget::checkShootOrigin(Ref<SceneObject> attacker) {
    if (onSpotted || !checkCharacterFaction(attacker, true)) return;
    addEnemy(attacker);
    factionManager->addDetectedEnemyFromFaction(attacker);
    hasBeenAttacked = true;
}

void manageAITarget::setAIStateToDead() { setEnabled(false); }

// Icons.

void manageAITarget::setCharacterStateIcon(const std::string& stateName) {
    if (characterStateIconManager) characterStateIconManager->setCharacterStateIcon(stateName);
}

void manageAITarget::disableCharacterStateIcon() {
    if (characterStateIconManager) characterStateIconManager->disableCharacterStateIcon();
}

// Hacking.

void manageAITarget::setIncorrectlyHackedState() {
    // Leaves the same state as setHackResult(false).
    hacking = false;
    hackFailed = true;
}

// Either result ends the attempt. A failure keeps tag, faction and lists; a success needs the hack
// panel, the faction manager and the health component, and only the map entry is optional.
void manageAITarget::setHackResult(bool state) {
    hacking = false;
    if (!state) {
        hackFailed = true;
        return;
    }
    hackDevice->get<enemyHackPanel>()->disablePanelHack();
    object->setTag("friend");
    factionManager->changeCharacterToFaction(factionToChangeName);
    if (const auto mapEntry = object->get<mapObjectInformation>()) mapEntry->addMapObject("Friend");
    object->get<health>()->hacked();
    enemies.clear();
    notEnemies.clear();
    fullEnemyList.clear();
    // Its old faction's detections would keep a spotted player "detected", and hiding places would refuse him.
    factionManager->clearDetectedEnemyFromFaction();
    // A suspicion begun before the hack would otherwise go on and take a new friend for an enemy.
    resetCheckThreatValues();
}

void manageAITarget::drawAlertRadius() const { DebugDraw::sphere(object->position(), alertFactionRadius, gizmoColor); }

} // namespace game
