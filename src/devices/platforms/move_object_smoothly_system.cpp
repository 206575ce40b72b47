#include "devices/platforms/move_object_smoothly_system.h"

#include "common/travel_time.h"

namespace game {

RECORD(moveObjectSmoothlySystem::objectPositionStateInfo,
       FIELDS(Name, targetPosition, (movementSpeed, "m/s", 0), isCurrentPosition));
COMPONENT(moveObjectSmoothlySystem, FIELDS(objectPositionStateInfoList), STATE(currentObjectPositionStateInfo),
          METHODS(moveObjectToPosition, stopMoveObjectToPositionRoutine));

namespace {

/// Metres from the target at which a glide ends.
constexpr float arrivedDistance = 0.03f;
/// Seconds past its nominal length after which a glide gives up.
constexpr float overtime = 1;

} // namespace

/// Marking the entry current comes first, so a name that is already current does nothing, even when the glide
/// toward it was cut short.
void moveObjectSmoothlySystem::moveObjectToPosition(const std::string& positionName) {
    Shared<objectPositionStateInfo> target;
    bool alreadyThere = false;
    for (const auto& entry : objectPositionStateInfoList) {
        if (entry->Name == positionName) {
            target = currentObjectPositionStateInfo = entry;
            alreadyThere = entry->isCurrentPosition;
            entry->isCurrentPosition = true;
        } else {
            entry->isCurrentPosition = false;
        }
    }
    if (!target || alreadyThere) return;
    restart(movement, glideTo(target));
}

/// Each frame closes the same share of what is left, so it slows down near the target. One that stands on its
/// target, or has no speed, arrives at once.
Sequence moveObjectSmoothlySystem::glideTo(Shared<objectPositionStateInfo> target) {
    const Vec3 goal = target->targetPosition;
    const float duration = travelSeconds(distance(object->localPosition(), goal), target->movementSpeed);
    if (duration <= 0) {
        object->setLocalPosition(goal);
        co_return;
    }
    float timer = 0;
    for (float elapsed = 0; distance(object->localPosition(), goal) > arrivedDistance && elapsed < duration + overtime;
         elapsed += Clock::frameTime()) {
        timer += Clock::frameTime() / duration;
        object->setLocalPosition(lerp(object->localPosition(), goal, timer));
        co_await nextFrame();
    }
}

} // namespace game
