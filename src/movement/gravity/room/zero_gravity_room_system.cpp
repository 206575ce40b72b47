/*
 * Sets the room up at the start, switches its gravity and pushes what is inside. Each change of
 * mode goes through switchGravity, which stores the two flags and then has the listed objects and
 * characters take their gravity again; with neither flag set they follow currentGravityDirection.
 * That vector must therefore be set before the switch. The object list may hold empty entries, so
 * loops skip them or go over the copy from existingObjects.
 */
#include "movement/gravity/room/zero_gravity_room_system.h"

#include "foundation/motor/player_controller.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"

namespace game {

RECORD(zeroGravityRoomSystem::objectInfo, FIELDS(objectTransform, isInside));

COMPONENT(zeroGravityRoomSystem,
          FIELDS(roomHasRegularGravity, roomHasZeroGravity, gravityDirectionTransform, objectsAffectedByGravity,
                 charactersAffectedByGravity, changeGravityForceForObjects, newGravityForceForObjects,
                 changeGravityForceForCharacters, newGravityForceForCharacters),
          FIELDS(addForceToObjectsOnZeroGravityState, forceAmountToObjectOnZeroGravity,
                 forceDirectionToObjectsOnZeroGravity, forceModeToObjectsOnZeroGravity,
                 addInitialForceToObjectsOnZeroGravityState, initialForceToObjectsOnZeroGravity,
                 initialForceRadiusToObjectsOnZeroGravity, initialForcePositionToObjectsOnZeroGravity),
          FIELDS(nonAffectedObjectsTagList, charactersTagList, playerTag, addObjectsInsideParent, objectsInsideParent,
                 roomPointsList, highestPointPoisition, lowestPointPosition),
          FIELDS(useSounds, mainAudioSource, regularGravitySound, zeroGravitySound, customGravitySound,
                 useSoundsOnCharacters, soundOnEntering, soundOnExiting),
          FIELDS(debugModeActive, debugModeListActive, showGizmo, centerGizmoScale, roomCenterColor, gizmoLabelColor,
                 linesColor, useHandleForWaypoints, offsetOnNewRoomPoint),
          STATE(objectsInsideList, charactersInsideList, roomPoints2DList, objectInfoList, roomCenter),
          METHODS(checkObjectToAdd, addObjectToRoom, addObjectsToRoom, checkObjectToRemove, setObjectInsideState,
                  removeObjectFromRoom, setZeroGravityStateOnRoom, setRegularGravityStateOnRoom,
                  setOriginalGravityDirectionStateOnRoom, setNewGravityForceValueForObjectsInsideRoom,
                  setOriginalGravityForceValueForObjectsInsideRoom, updateObjectsAndCharactersGravityInsideRoom,
                  addForceToObjectsOnZeroGravity, addExplosionForceToObjectsOnZeroGravity, playSound, renameRoomPoints,
                  removeRoomPoint, removeAllRoomPoints, updateComponent),
          OVERLOAD(setCustomGravityStateOnRoom, void), OVERLOAD(setCustomGravityStateOnRoom, Ref<Transform>),
          OVERLOAD(addRoomPoint, void), OVERLOAD(addRoomPoint, int));

namespace {

List<Ref<SceneObject>> looseBodiesUnder(Ref<Transform> parent) {
    List<Ref<SceneObject>> loose;
    for (const Ref<RigidBody>& body : parent->getAllInChildren<RigidBody>())
        if (!body->isKinematic() && body->object->get<Collider>()) loose.add(body->object);
    return loose;
}

} // namespace

void zeroGravityRoomSystem::onStart() {
    updateComponent();
    // Has to be known before the objects below take their state, since custom gravity reads it.
    currentGravityDirection = gravityDirectionTransform->up();
    // These objects skip the tag tests of checkObjectToAdd. The guard keeps one that was listed
    // beforehand from appearing twice.
    if (addObjectsInsideParent)
        for (const Ref<SceneObject>& loose : looseBodiesUnder(objectsInsideParent))
            if (!objectInsideRoom(loose)) objectsInsideList.add(loose);
    for (const Ref<SceneObject>& loose : existingObjects())
        setObjectInsideState(loose);
    // Comes last, so the blast meets bodies that already have the room's gravity.
    if (addInitialForceToObjectsOnZeroGravityState && roomHasZeroGravity) addExplosionForceToObjectsOnZeroGravity();
}

void zeroGravityRoomSystem::onFrame() {
    if (showGizmo) drawShape();
    if (!debugModeActive) return;
    // Tells whether the object is within the plan, whatever its height; a vanished object counts
    // as outside.
    for (objectInfo& info : objectInfoList)
        info.isInside = info.objectTransform && isInPlan(info.objectTransform->position());
}

void zeroGravityRoomSystem::addObjectsToRoom(Ref<Transform> parent) {
    for (const Ref<SceneObject>& loose : looseBodiesUnder(parent))
        checkObjectToAdd(loose);
}

// Leaves the list itself as it is, so the warning returns at each call while empty entries remain.
// With 5 entries of which 1 is empty, it warns and returns 4.
List<Ref<SceneObject>> zeroGravityRoomSystem::existingObjects() const {
    List<Ref<SceneObject>> existing = objectsInsideList;
    existing.removeWhere([](const Ref<SceneObject>& listed) { return !listed; });
    if (existing.size() < objectsInsideList.size())
        logWarning("WARNING: some object in the object inside list has been removed or doesn't exists, make sure there "
                   "are no empty elements in the Gravity Room " +
                   object->name());
    return existing;
}

void zeroGravityRoomSystem::setZeroGravityStateOnRoom() {
    // Without this a repeated call would play the sound and push the objects again.
    if (roomHasZeroGravity) return;
    playSound(zeroGravitySound);
    switchGravity(false, true);
    addForceToObjectsOnZeroGravity();
}

void zeroGravityRoomSystem::setRegularGravityStateOnRoom() {
    if (roomHasRegularGravity) return;
    playSound(regularGravitySound);
    switchGravity(true, false);
}

// Keeps the last direction and, unlike the regular and zero switches, also runs when the room is
// already in this mode.
void zeroGravityRoomSystem::setCustomGravityStateOnRoom() {
    playSound(customGravitySound);
    switchGravity(false, false);
}

void zeroGravityRoomSystem::setCustomGravityStateOnRoom(Ref<Transform> direction) {
    // Set before the switch, which hands the vector on. This overload plays no sound.
    currentGravityDirection = direction->up();
    switchGravity(false, false);
}

// Reads the transform's up anew, so a turn since the start shows in the result.
void zeroGravityRoomSystem::setOriginalGravityDirectionStateOnRoom() {
    setCustomGravityStateOnRoom(gravityDirectionTransform);
}

void zeroGravityRoomSystem::switchGravity(bool regular, bool zero) {
    // The flags go first, because setObjectInsideState reads them from the room and not from
    // arguments.
    roomHasRegularGravity = regular;
    roomHasZeroGravity = zero;
    updateObjectsAndCharactersGravityInsideRoom();
}

void zeroGravityRoomSystem::updateObjectsAndCharactersGravityInsideRoom() {
    for (Ref<SceneObject> loose : objectsInsideList)
        if (loose) setObjectInsideState(loose);
    setCharactersGravityStateOnRoom(roomHasRegularGravity, roomHasZeroGravity);
}

void zeroGravityRoomSystem::setNewGravityForceValueForObjectsInsideRoom(float value) {
    setGravityForceValueForObjectsInsideRoom(false, value);
}

void zeroGravityRoomSystem::setOriginalGravityForceValueForObjectsInsideRoom() {
    setGravityForceValueForObjectsInsideRoom(true, 0);
}

// A value of -4 reaches objects as 4 and characters as -4, because the two count a pull with
// opposite signs. Objects without an artificialObjectGravity are passed over. The room does not
// store the value, so the next switch to custom gravity brings newGravityForceForObjects back.
void zeroGravityRoomSystem::setGravityForceValueForObjectsInsideRoom(bool setOriginal, float value) {
    if (changeGravityForceForObjects)
        for (const Ref<SceneObject>& loose : existingObjects())
            if (const Ref<artificialObjectGravity> gravity = loose->get<artificialObjectGravity>())
                gravity->setGravityForceValue(setOriginal, -value);
    if (changeGravityForceForCharacters)
        for (const Ref<SceneObject>& character : charactersInsideList)
            if (character) character->get<playerController>()->setGravityForceValue(setOriginal, value);
}

void zeroGravityRoomSystem::addForceToObjectsOnZeroGravity() {
    if (!addForceToObjectsOnZeroGravityState) return;
    // With an up of (0, 1, 0) and an amount of 3, each body gets (0, 3, 0), once per call.
    const Vec3 push = forceDirectionToObjectsOnZeroGravity->up() * forceAmountToObjectOnZeroGravity;
    for (const Ref<SceneObject>& loose : existingObjects())
        if (const Ref<RigidBody> body = loose->get<RigidBody>()) body->addForce(push, forceModeToObjectsOnZeroGravity);
}

// Tests neither the setting nor the mode; onStart does that, and a direct call blasts in any mode.
void zeroGravityRoomSystem::addExplosionForceToObjectsOnZeroGravity() {
    for (const Ref<SceneObject>& loose : existingObjects())
        if (const Ref<RigidBody> body = loose->get<RigidBody>())
            body->addExplosionForce(initialForceToObjectsOnZeroGravity,
                                    initialForcePositionToObjectsOnZeroGravity->position(),
                                    initialForceRadiusToObjectsOnZeroGravity);
}

void zeroGravityRoomSystem::playSound(Asset<SoundClip> clip) {
    // useSounds also governs the entering and leaving sounds, which need useSoundsOnCharacters as
    // well.
    if (useSounds && mainAudioSource) mainAudioSource->playOnce(clip);
}

} // namespace game
