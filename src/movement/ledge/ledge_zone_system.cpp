/*
 * Gives a climber the zone's own rules when it enters the trigger and the usual ones when it
 * leaves. Both handlers find the climber through the same filter, so a zone that is off, an object
 * with another tag or one without a climbLedgeSystem changes nothing. A zone that forbids grabbing
 * sets that one flag and skips the rest.
 */
#include "movement/ledge/ledge_zone_system.h"

#include "movement/ledge/climb_ledge_system.h"
#include "platform/physics/collider.h"

namespace game {

COMPONENT(ledgeZoneSystem,
          FIELDS(tagToCheck, ledgeZoneActive, checkDownRaycastOffset, climbLedgeForwardRayDistance,
                 climbLedgeDownRayDistance, ledgeZoneCanBeClimbed, avoidPlayerGrabLedge,
                 canCheckForHangFromLedgeOnGround, onlyHangFromLedgeIfPlayerIsNotMoving, canGrabAnySurfaceOnAirActive));

Ref<climbLedgeSystem> ledgeZoneSystem::climberOf(Ref<Collider> other) const {
    return ledgeZoneActive && other->object->hasTag(tagToCheck) ? other->object->get<climbLedgeSystem>() : nullptr;
}

void ledgeZoneSystem::onTriggerEnter(Ref<Collider> other) {
    const Ref<climbLedgeSystem> climber = climberOf(other);
    if (!climber) return;
    if (avoidPlayerGrabLedge) return climber->setAvoidPlayerGrabLedgeValue(true);

    climber->setLedgeZoneFoundState(true);
    climber->setNewRaycastDistance(climbLedgeForwardRayDistance, climbLedgeDownRayDistance, checkDownRaycastOffset);
    climber->setCanClimbCurrentLedgeZoneState(ledgeZoneCanBeClimbed);
    climber->setCanCheckForHangFromLedgeOnGroundState(canCheckForHangFromLedgeOnGround);
    climber->setOnlyHangFromLedgeIfPlayerIsNotMovingValue(onlyHangFromLedgeIfPlayerIsNotMoving);
    climber->setCanGrabAnySurfaceOnAirActiveState(canGrabAnySurfaceOnAirActive);
}

void ledgeZoneSystem::onTriggerExit(Ref<Collider> other) {
    const Ref<climbLedgeSystem> climber = climberOf(other);
    if (!climber) return;
    if (avoidPlayerGrabLedge) return climber->setAvoidPlayerGrabLedgeValue(false);

    // The ray distances and the tap rule are restored by calls that take no value, so the climber
    // must keep its originals. The other permissions become true, whatever they were before entry.
    climber->setLedgeZoneFoundState(false);
    climber->setOriginalRaycastDistance();
    climber->setCanClimbCurrentLedgeZoneState(true);
    climber->setCanCheckForHangFromLedgeOnGroundState(true);
    climber->setOnlyHangFromLedgeIfPlayerIsNotMovingOriginalValue();
    climber->setCanGrabAnySurfaceOnAirActiveState(true);
}

} // namespace game
