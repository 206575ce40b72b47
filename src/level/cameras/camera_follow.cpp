#include "level/cameras/camera_follow.h"

namespace game {

COMPONENT(CameraFollow,
          FIELDS(Player_Pos_For_Magic_Kick, (distanceToTarget, "m"), (heightOffset, "m"), viewAngle, AdditionalOffset,
                 FollowZAxis, DampX, DampY, DampZ, UseWaveAreaCollider, MinLeft, MaxRight, AreaColliderViewOffset,
                 EnemyWaveSystem, WaveSystem, Enemy_pos, Position_For_Enemy),
          STATE(MiddlePosition, targets, CurrentAreaCollider, firstFrameActive), METHODS(UpdatePlayerTargets));

void CameraFollow::onStart() {
    UpdatePlayerTargets();
    firstFrameActive = true;
}

void CameraFollow::onFrame() {
    if (targets.empty()) return;
    MiddlePosition = middleOfTargets();
    if (!CurrentAreaCollider) UseWaveAreaCollider = false;
    if (!UseWaveAreaCollider) object->setPosition(nextPosition());
    firstFrameActive = false;
    object->setRotation(Quat{0, 180, viewAngle, 0}.normalized());
}

Vec3 CameraFollow::middleOfTargets() const {
    Vec3 sum;
    int count = 0;
    for (const Ref<SceneObject> target : targets) {
        if (!target) continue;
        sum += target->position();
        ++count;
    }
    return sum / static_cast<float>(std::max(count, 1));
}

Vec3 CameraFollow::nextPosition() const {
    // The offset moves the point followed: added after the damping, it would be added again on every frame and the
    // camera would settle offset / (damping x frame time) away, farther at higher frame rates.
    const Vec3 wanted = Vec3{MiddlePosition.x, MiddlePosition.y - heightOffset,
                             distanceToTarget + (FollowZAxis ? MiddlePosition.z : 0)} +
                        AdditionalOffset;
    if (firstFrameActive) return wanted;
    const Vec3 from = object->position();
    const float elapsed = Clock::frameTime();
    return {lerp(from.x, wanted.x, DampX * elapsed), lerp(from.y, wanted.y, DampY * elapsed),
            FollowZAxis ? lerp(from.z, wanted.z, DampZ * elapsed) : wanted.z};
}

} // namespace game
