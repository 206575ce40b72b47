/*
 * Keeps the room's lists of loose objects and characters and gives each visitor the room's present
 * gravity. checkObjectToAdd lists a visitor and applies the gravity; checkObjectToRemove takes it
 * back once the visitor is outside the shape. A switch of the room runs setObjectInsideState and
 * applyToCharacter again on what is already listed. Objects and the player also record their
 * current room, and a room that is no longer the recorded one must not undo what another has set.
 */
#include "movement/gravity/room/zero_gravity_room_system.h"

#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "powers/grab/grabbed_object_state.h"

namespace game {

void zeroGravityRoomSystem::checkObjectToAdd(Ref<SceneObject> entering) {
    if (charactersTagList.contains(entering->tag()) && !charactersInsideList.contains(entering))
        admitCharacter(entering);
    // FindParentWithTag starts at the parent, so the visitor's own tag needs a test of its own.
    if (nonAffectedObjectsTagList.contains(entering->tag()) || FindParentWithTag(entering, nonAffectedObjectsTagList))
        return;
    if (objectInsideRoom(entering)) return;
    objectsInsideList.add(entering);
    setObjectInsideState(entering);
}

void zeroGravityRoomSystem::checkObjectToRemove(Ref<SceneObject> leaving) {
    // Both kinds of visitor are tested for height at their own position. With heights 0 and 4,
    // something at exactly 4 is outside.
    const bool withinHeights = checkInsideFarthestPosition(leaving->position());
    if (!charactersTagList.contains(leaving->tag())) {
        if (objectInsideRoom(leaving) && !(withinHeights && isInPlan(leaving->position())))
            removeObjectFromRoom(leaving);
    } else if (charactersInsideList.contains(leaving)) {
        // The plan is tested at the character's gravity centre, whereas objects are tested at
        // their own position.
        const Vec3 center = leaving->get<gravitySystem>()->getGravityCenter()->position();
        if (!(withinHeights && isInPlan(center))) releaseCharacter(leaving);
    }
}

bool zeroGravityRoomSystem::objectInsideRoom(Ref<SceneObject> loose) const { return objectsInsideList.contains(loose); }

bool zeroGravityRoomSystem::FindParentWithTag(Ref<SceneObject> child, const List<std::string>& tags) {
    for (Ref<SceneObject> ancestor = child->parent(); ancestor; ancestor = ancestor->parent())
        if (tags.contains(ancestor->tag())) return true;
    return false;
}

void zeroGravityRoomSystem::setObjectInsideState(Ref<SceneObject> loose) {
    const Ref<RigidBody> body = loose->get<RigidBody>();
    if (!body) return;
    const Ref<grabbedObjectState> grabState = loose->getOrAdd<grabbedObjectState>();
    grabState->setInsideZeroGravityRoomState(true);
    grabState->setCurrentZeroGravityRoom(this);

    Ref<artificialObjectGravity> gravity = loose->get<artificialObjectGravity>();
    if (objectsAffectedByGravity && !roomHasZeroGravity && !roomHasRegularGravity) {
        gravity = loose->getOrAdd<artificialObjectGravity>();
        // Must precede the force: the component stores its original force on first use, before the
        // override below.
        gravity->setCurrentGravity(currentGravityDirection);
        // Room forces pull when negative, the component's when positive, so -4 is handed over as
        // 4.
        if (changeGravityForceForObjects) gravity->setGravityForceValue(false, -newGravityForceForObjects);
    } else {
        // removeGravity turns the world's gravity on, so the next line has to follow it to leave
        // the body weightless in a zero gravity room.
        if (gravity) gravity->removeGravity();
        body->setUseGravity(!(objectsAffectedByGravity && roomHasZeroGravity));
    }
    if (debugModeListActive) objectInfoList.add({loose});
}

void zeroGravityRoomSystem::removeObjectFromRoom(Ref<SceneObject> loose) {
    objectsInsideList.remove(loose);
    objectInfoList.removeWhere([&](const objectInfo& info) { return info.objectTransform == loose; });
    const Ref<grabbedObjectState> grabState = loose->get<grabbedObjectState>();
    // Another room may have claimed the object already. Its state then belongs to that room, and
    // only this room's lists change.
    if (!grabState || grabState->getCurrentZeroGravityRoom().get() != this) return;
    grabState->setInsideZeroGravityRoomState(false);
    grabState->setCurrentZeroGravityRoom(nullptr);

    // The layer and gravity of a held object are its holder's business.
    const Ref<artificialObjectGravity> gravity = loose->get<artificialObjectGravity>();
    if (grabState->isGrabbed()) {
        if (gravity) gravity->removeJustGravityComponent();
        return;
    }
    if (gravity) gravity->removeGravityComponent();
    // Neither zero gravity nor the removal above leaves the world's gravity on, so it is switched
    // on here for both cases.
    loose->get<RigidBody>()->setUseGravity(true);
}

void zeroGravityRoomSystem::admitCharacter(Ref<SceneObject> character) {
    // Listed before the early return, so a character that is still rotating to a surface gets the
    // room's gravity at the next switch.
    charactersInsideList.add(character);
    const Ref<gravitySystem> gravity = character->get<gravitySystem>();
    if (gravity->isCharacterRotatingToSurface() || gravity->getCurrentZeroGravityRoom().get() == this) return;
    if (useSoundsOnCharacters) playSound(soundOnEntering);
    logInfo("inside " + object->name());
    if (character->hasTag(playerTag)) gravity->setCurrentZeroGravityRoom(this);
    if (charactersAffectedByGravity) applyToCharacter(character, roomHasRegularGravity, roomHasZeroGravity);
}

void zeroGravityRoomSystem::releaseCharacter(Ref<SceneObject> character) {
    // Unlisted before the early return, so later switches no longer reach the character even if
    // the rest is skipped.
    charactersInsideList.remove(character);
    const Ref<gravitySystem> gravity = character->get<gravitySystem>();
    // Only the player stores its room, which tells whether another room has taken it over.
    const bool isPlayer = character->hasTag(playerTag);
    if (gravity->isCharacterRotatingToSurface() || (isPlayer && gravity->getCurrentZeroGravityRoom().get() != this))
        return;
    logInfo("outisde " + object->name());
    if (useSoundsOnCharacters) playSound(soundOnExiting);
    if (charactersAffectedByGravity) {
        gravity->setZeroGravityModeOnState(false);
        if (changeGravityForceForCharacters) character->get<playerController>()->setGravityForceValue(true, 0);
    }
    if (isPlayer) gravity->setCurrentZeroGravityRoom(nullptr);
}

void zeroGravityRoomSystem::setCharactersGravityStateOnRoom(bool regular, bool zero) {
    if (!charactersAffectedByGravity) return;
    for (Ref<SceneObject> character : charactersInsideList)
        if (character) applyToCharacter(character, regular, zero);
}

void zeroGravityRoomSystem::applyToCharacter(Ref<SceneObject> character, bool regular, bool zero) {
    const Ref<gravitySystem> gravity = character->get<gravitySystem>();
    // Regular wins if both are set: (true, false) and (true, true) switch the zero gravity mode
    // off, (false, true) switches it on. With neither, the character takes the custom direction.
    if (regular || zero) {
        gravity->setZeroGravityModeOnState(!regular);
    } else {
        gravity->setZeroGravityModeOnStateWithOutRotation(false);
        gravity->changeGravityDirectionDirectlyInvertedValue(currentGravityDirection, true);
    }
    if (changeGravityForceForCharacters)
        character->get<playerController>()->setGravityForceValue(false, newGravityForceForCharacters);
}

} // namespace game
