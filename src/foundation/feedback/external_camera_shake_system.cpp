/*
 * Decides who feels a shake and how strongly, then passes its name to each one's `headBob`. The
 * calls by setting and by action go through `shakeWithEvents`, which lends its event lists to
 * `setCameraShakeByName` for the length of one call. That method picks a known player or searches
 * around this object, and `shakePlayer` works out the strength and delivers the shake.
 */
#include "foundation/feedback/external_camera_shake_system.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "foundation/feedback/external_shake_list_manager.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"

namespace game {

COMPONENT(externalCameraShakeSystem,
          FIELDS(externalShakeName, shakeUsingDistance, (minDistanceToShake, "m", 0), layer,
                 useShakeListTriggeredByActions, shakeTriggeredByActionList, useShakeEvent, eventAtStart, eventAtEnd,
                 showGizmo, gizmoLabelColor, nameIndex, nameList),
          STATE(currentPlayer, externalShakeManager, distancePercentage),
          METHODS(setCameraShake, setCameraShakeByName, setCameraShakeByAction, setCurrentPlayer,
                  getExternalShakeList));
RECORD(externalCameraShakeSystem::shakeTriggeredByActionInfo,
       FIELDS(actionName, shakeName, nameIndex, useShakeEvent, eventAtStart, eventAtEnd));

namespace {

// Null when any link from character to controller to camera to head bob is missing, so scenery
// found by the search is passed over.
Ref<headBob> headBobOf(Ref<SceneObject> character) {
    const auto motor = character->get<playerController>();
    const auto rig = motor ? motor->getPlayerCameraManager() : nullptr;
    return rig ? rig->getHeadBobManager() : nullptr;
}

} // namespace

void externalCameraShakeSystem::setCameraShake() {
    shakeWithEvents(externalShakeName, useShakeEvent, eventAtStart, eventAtEnd);
}

// The first entry with that action name is used, and an unknown name does nothing.
void externalCameraShakeSystem::setCameraShakeByAction(std::string actionName) {
    for (const shakeTriggeredByActionInfo& action : shakeTriggeredByActionList)
        if (action.actionName == actionName)
            return shakeWithEvents(action.shakeName, action.useShakeEvent, action.eventAtStart, action.eventAtEnd);
}

void externalCameraShakeSystem::shakeWithEvents(std::string shakeName, bool useEvents, EventList atStart,
                                                EventList atEnd) {
    currentUseShakeEventValue = useEvents;
    currentEventAtStart = atStart;
    currentEventAtEnd = atEnd;
    setCameraShakeByName(shakeName);
    // Switched off again so that a later direct `setCameraShakeByName` does not send these events.
    currentUseShakeEventValue = false;
}

void externalCameraShakeSystem::setCameraShakeByName(std::string shakeName) {
    // A known player is shaken whatever its layer, and its distance counts only if
    // `shakeUsingDistance` is on.
    if (currentPlayer && headBobManager) return shakePlayer(currentPlayer, shakeName);
    for (const auto collider : Physics::overlapSphere(object->position(), minDistanceToShake, layer))
        if (collider && !collider->isTrigger()) shakePlayer(collider->object, shakeName);
}

void externalCameraShakeSystem::shakePlayer(Ref<SceneObject> player, const std::string& shakeName) {
    distancePercentage = 1;
    if (shakeUsingDistance) {
        const float away = distance(player->position(), object->position());
        if (away > minDistanceToShake) return;
        // With a range of 10 m and a player 4 m away, `inverseLerp` gives 0.4 and the strength is
        // 0.6; at 10 m it is 0.
        distancePercentage -= inverseLerp(0, minDistanceToShake, away);
    }

    const auto bob = headBobOf(player);
    if (!bob) return;
    if (currentUseShakeEventValue)
        bob->setCurrentExternalCameraShakeSystemEvents(currentEventAtStart, currentEventAtEnd);
    else
        bob->disableUseShakeEventState();
    bob->setExternalShakeStateByName(shakeName, distancePercentage);
}

// Null, or a player without a head bob, leaves `headBobManager` empty, which brings back the
// search by sphere.
void externalCameraShakeSystem::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    headBobManager = player ? headBobOf(player) : nullptr;
}

void externalCameraShakeSystem::getExternalShakeList() {
    fillFromScene(externalShakeManager);
    // Without a manager in the scene the old names are kept, since the list is cleared after this
    // test.
    if (!externalShakeManager) return;
    nameList.clear();
    for (const auto& preset : externalShakeManager->externalShakeInfoList)
        nameList.add(preset->name);
}

void externalCameraShakeSystem::onFrame() {
    if (showGizmo) DebugDraw::sphere(object->position(), minDistanceToShake, Color::red);
}

} // namespace game
