/*
 * Six camera components that don't depend on each other. Two place themselves at an offset from a
 * target in `onLateFrame`, one eases toward such a point in `onFrame`, one circles a stored point,
 * one only pitches, and one chooses which camera object is active.
 */
#include "level/cameras/scene_cameras.h"

#include "platform/input/input.h"

namespace game {

ENUM(CameraFollowRotate::Space, World, Self);
COMPONENT(CameraFollowRotate,
          FIELDS(speed, right_obj, left_obj, cam_obj, target, offsetPosition, offsetPositionSpace, lookAt),
          METHODS(change_direction));
COMPONENT(CameraSwitcher, FIELDS(Cameras_Obj), STATE(count), METHODS(SwitchCamera));
COMPONENT(camerarotate, FIELDS(minimumY, maximumY, aimSens, normalSens, speed, smooth), METHODS(dorecoil));
COMPONENT(OrbitViewer, FIELDS(Offset, Target, (distance, "m"), (Speed, "degrees/s"), OrbitEnabled),
          METHODS(SetTransform));
COMPONENT(SmoothCameraWithBumper,
          FIELDS(target, (distance, "m"), (height, "m"), damping, smoothRotation, followBehind, rotationDamping));
COMPONENT(SmoothFollow, FIELDS(player, cameraHeight_x, cameraHeight_y, cameraHeight_z));

void CameraFollowRotate::onStart() {
    target = findWithTag("Player");
    object->setSmoothingLeader(target);
    change_direction(-1);
}

void CameraFollowRotate::change_direction(int side) {
    // Only 1 and -1 name a side; other values, 0 included, do nothing.
    if (!cam_obj || std::abs(side) != 1) return;
    const Vec3 goal = (side == 1 ? left_obj : right_obj)->position();
    cam_obj->setPosition(lerp(cam_obj->position(), goal, speed * Clock::frameTime()));
}

void CameraFollowRotate::onLateFrame() {
    if (!target) return;
    const bool turnsWithTarget = offsetPositionSpace == Space::Self;
    // In `Self` space an offset of (0, 2, -5) stays behind the target as it turns; in `World`
    // space it keeps its direction.
    object->setPosition(turnsWithTarget ? target->pointToWorld(offsetPosition) : target->position() + offsetPosition);
    if (lookAt) object->lookAt(target->position());
}

void CameraSwitcher::SwitchCamera() {
    // Wraps before indexing, because the last call may have left `count` equal to the size. With
    // three cameras the order is 0, 1, 2, 0.
    if (count >= Cameras_Obj.size()) count = 0;
    for (const Ref<SceneObject> camera : Cameras_Obj)
        camera->setActive(false);
    Cameras_Obj[count++]->setActive(true);
}

void camerarotate::onFrame() {
    const float sensitivityY = Input::rawAxis("Aim") > 0 ? aimSens : normalSens;
    // With the defaults, a steady mouse reading of 1 turns 6 x 0.5 = 3 degrees a second, or 2 x
    // 0.5 = 1 while aiming.
    const float turn = Input::axis("Mouse Y") * sensitivityY * smooth * Clock::frameTime() * speed;
    // The pitch builds up in `rotationY`, where `dorecoil` adds its kick as well, so recoil is
    // held to the same limits on the next frame.
    rotationY = clamp(rotationY + turn, minimumY, maximumY);
    object->setLocalEulerAngles({-rotationY, object->localEulerAngles().y, 0});
}

void OrbitViewer::SetTransform(Ref<Transform> target) {
    OrbitEnabled = true;
    // `std::exchange` stores the new target and yields the old one, so asking for the current
    // target again doesn't throw the camera back to its starting point on the circle.
    if (std::exchange(Target, target) != target) moveToTarget();
}

void OrbitViewer::moveToTarget() {
    // The centre is a copy taken here: the orbit doesn't follow a target that moves afterwards.
    TargetPos = Target->position() + Offset;
    object->setPosition(TargetPos + Vec3::forward * distance);
}

void OrbitViewer::onFrame() {
    if (!OrbitEnabled) return;
    // A target that the scene gave has not been moved to yet.
    if (TargetPos == Vec3::zero && Target && Target->position() + Offset != TargetPos) moveToTarget();
    object->orbit(TargetPos, Vec3::up, Speed * Clock::frameTime());
    object->lookAt(TargetPos);
}

void SmoothCameraWithBumper::onFrame() {
    const Vec3 wanted = target->pointToWorld({0, height, followBehind ? -distance : distance});
    // With a `damping` of 2, a frame of 0.02 s closes 4% of the remaining gap.
    object->setPosition(lerp(object->position(), wanted, Clock::frameTime() * damping));
    // Worked out after the move, so the camera faces the target from its new place. Using the
    // target's up makes the view roll with it.
    const Quat facing = Quat::look(target->position() - object->position(), target->up());
    // A factor of 1 turns the camera all the way at once.
    object->setRotation(slerp(object->rotation(), facing, smoothRotation ? Clock::frameTime() * rotationDamping : 1));
}

void SmoothFollow::onLateFrame() {
    // The offset is along the world's axes, so it doesn't swing round when the player turns.
    object->setPosition(player->position() + Vec3{cameraHeight_x, cameraHeight_y, cameraHeight_z});
}

} // namespace game
