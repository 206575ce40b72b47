/*
 * Answers what an object is and finds what belongs to it, from the components on that object
 * alone. Parts lead to their owner through the references they hold, while roots answer for
 * themselves where their kind is among those looked for. Nothing is changed or remembered, and an
 * object that fits no case gives an empty answer, or -1 for a height.
 */
#include "damage/router/apply_damage.h"
#include "damage/router/receivers.h"
#include "foundation/modes/player_states_manager.h"
#include "foundation/motor/player_controller.h"

namespace game {

using namespace receivers;

bool applyDamage::isCharacter(Ref<SceneObject> objectToCheck) {
    return on<health>(objectToCheck) || on<BodyPart>(objectToCheck);
}

bool applyDamage::isVehicle(Ref<SceneObject> objectToCheck) {
    return on<Vehicle>(objectToCheck) || on<VehiclePart>(objectToCheck);
}

// Only parts have an owner to give. A character's or vehicle's root object gets null unless it
// carries a part component too, so a caller holding a root must keep the root itself.
Ref<SceneObject> applyDamage::getCharacterOrVehicle(Ref<SceneObject> objectToCheck) {
    if (const auto part = on<BodyPart>(objectToCheck)) return part->character;
    if (const auto part = on<VehiclePart>(objectToCheck)) return part->vehicle;
    return nullptr;
}

// Unlike `getCharacterOrVehicle`, this accepts the vehicle's root and returns it unchanged.
Ref<SceneObject> applyDamage::getVehicle(Ref<SceneObject> objectToCheck) {
    if (const auto part = on<VehiclePart>(objectToCheck)) return part->vehicle;
    return on<Vehicle>(objectToCheck) ? objectToCheck : nullptr;
}

Ref<vehicleHUDManager> applyDamage::getVehicleHUDManager(Ref<SceneObject> objectToCheck) {
    if (const auto part = on<VehiclePart>(objectToCheck)) return part->getHUDManager();
    return on<Vehicle>(objectToCheck);
}

Ref<playerController> applyDamage::getPlayerControllerComponent(Ref<SceneObject> objectToCheck) {
    return on<playerController>(objectToCheck);
}

float applyDamage::getCharacterHeight(Ref<SceneObject> objectToCheck) {
    const auto motor = getPlayerControllerComponent(objectToCheck);
    return motor ? motor->getCharacterHeight() : -1;
}

List<Shared<health::weakSpot>> applyDamage::getCharacterWeakSpotList(Ref<SceneObject> objectToCheck) {
    // `askFirst` does not run the lambda for a part without a `healthManager`, so that reference
    // can be followed here; the answer is then an empty list.
    return askFirst<List<Shared<health::weakSpot>>, health, BodyPart>(
        objectToCheck, ByType{[](health& owner) { return owner.advancedSettings.weakSpots; },
                              [](BodyPart& part) { return part.healthManager->advancedSettings.weakSpots; }});
}

Ref<Transform> applyDamage::getPlaceToShoot(Ref<SceneObject> objectToDamage) {
    // The generic lambda serves `health` and `Vehicle`, which answer directly. The two part types
    // need their own, because they must ask their manager.
    return askFirst<Ref<Transform>, health, BodyPart, Vehicle, VehiclePart>(
        objectToDamage, ByType{[](BodyPart& part) { return part.healthManager->getPlaceToShoot(); },
                               [](VehiclePart& part) { return part.hudManager->getPlaceToShoot(); },
                               [](auto& owner) { return owner.getPlaceToShoot(); }});
}

Ref<SceneObject> applyDamage::getPlaceToShootSceneObject(Ref<SceneObject> objectToDamage) {
    return getPlaceToShoot(objectToDamage);
}

Ref<SoundSource> applyDamage::getAudioSource(Ref<SceneObject> objectToCheck, const std::string& audioSourceName) {
    // Parts are not looked at, so a hit limb or door must first be resolved to its owner.
    return askFirst<Ref<SoundSource>, playerStatesManager, Vehicle>(
        objectToCheck, [&](auto& owner) { return owner.getAudioSourceElement(audioSourceName); });
}

} // namespace game
