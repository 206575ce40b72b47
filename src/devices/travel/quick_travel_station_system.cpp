/*
 * Marks a travel station as discovered and places travellers at it. Discovery happens at the start
 * or when the player enters the trigger, and both go through `activateStation`, whose flag keeps
 * the trigger from repeating it. Travel does not test that flag, so the caller decides whether the
 * station may be used.
 */
#include "devices/travel/quick_travel_station_system.h"

#include "map/map_creator.h"
#include "map/map_object_information.h"
#include "movement/gravity/zones/set_gravity.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace game {

COMPONENT(quickTravelStationSystem,
          FIELDS(quickTravelTransform, layer, (maxDistanceToCheck, "m", 0), animationName, enterAudioSound,
                 activateAtStart, setGravityDirection, setGravityManager, callEventOnTeleport, eventOnTeleport,
                 callEventOnEveryTeleport),
          STATE(stationActivated, eventCalled, stationAnimation, audioSource, mapObjectInformationManager,
                mapCreatorManager),
          METHODS(activateStation, travelToThisStation));

namespace {

/// Metres above the ground at which a traveller arrives.
constexpr float arrivalHeight = 0.3f;

} // namespace

void quickTravelStationSystem::onStart() {
    stationAnimation = object->get<ClipPlayer>();
    audioSource = object->get<SoundSource>();
    mapObjectInformationManager = object->get<mapObjectInformation>();
    mapCreatorManager = findComponent<mapCreator>();
    // Comes last because activation uses the components looked up above.
    if (activateAtStart) activateStation();
}

void quickTravelStationSystem::onTriggerEnter(Ref<Collider> other) {
    if (!other->object->hasTag("Player") || stationActivated) return;
    if (audioSource && enterAudioSound) audioSource->playOnce(enterAudioSound);
    activateStation();
}

/// Discovered, the station shows on the map, which then offers travel to it.
void quickTravelStationSystem::activateStation() {
    if (stationAnimation && !animationName.empty()) {
        stationAnimation->setSpeed(animationName, 1);
        stationAnimation->play(animationName);
    }
    if (mapObjectInformationManager) mapObjectInformationManager->createMapIconInfo();
    stationActivated = true;
}

void quickTravelStationSystem::travelToThisStation(Ref<Transform> currentPlayer) {
    // The traveller is moved first, so the map, the gravity zone and the events all deal with a
    // player who has already arrived.
    currentPlayer->setPose(arrivalPoint(), quickTravelTransform->rotation());
    if (mapCreatorManager && mapObjectInformationManager)
        mapCreatorManager->changeCurrentBuilding(mapObjectInformationManager->getBuildingIndex(), currentPlayer);
    if (setGravityDirection && setGravityManager)
        if (const auto collider = currentPlayer->get<Collider>()) setGravityManager->checkTriggerType(collider, true);
    // The first travel runs the events; later ones do so only with `callEventOnEveryTeleport`.
    if (callEventOnTeleport && (!eventCalled || callEventOnEveryTeleport)) {
        eventOnTeleport();
        eventCalled = true;
    }
}

/// Just above the ground below the arrival point, or the point itself when there is none within reach.
Vec3 quickTravelStationSystem::arrivalPoint() const {
    // The search follows the station's own down direction, so a tilted station works too. Upright,
    // with the point at height 6 and ground at 5, the traveller arrives at 5.3.
    const Vec3 start = quickTravelTransform->position();
    if (const RayHit ground = Physics::castRay(start, -object->up(), maxDistanceToCheck, layer))
        return ground.point + object->up() * arrivalHeight;
    return start;
}

} // namespace game
