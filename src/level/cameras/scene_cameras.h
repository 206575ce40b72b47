#pragma once

// Small camera rigs for scenes to use as they like.

#include "game.h"

namespace game {

/// Keeps an offset from the fighter.
class CameraFollowRotate : public Component {
public:
    enum class Space { World, Self };

    float speed = 0.1f;
    Ref<SceneObject> right_obj;
    Ref<SceneObject> left_obj;
    Ref<SceneObject> cam_obj;
    Ref<SceneObject> target;
    Vec3 offsetPosition;
    Space offsetPositionSpace = Space::Self;
    bool lookAt = true;

    /// Moves `cam_obj` one damped step: 1 toward `left_obj`, -1 toward `right_obj`.
    void change_direction(int side);

    void onStart() override;
    void onLateFrame() override;
};

/// Shows its cameras in turn.
class CameraSwitcher : public Component {
public:
    List<Ref<SceneObject>> Cameras_Obj;
    int count = 0; ///< The one that comes next.

    void SwitchCamera();

    void onStart() override { SwitchCamera(); }
};

/// Pitches with the mouse, more finely while "Aim" is held.
class camerarotate : public Component {
public:
    float minimumY = -70; ///< Degrees.
    float maximumY = 70;
    float aimSens = 2;
    float normalSens = 6;
    float speed = 1;
    float smooth = 0.5f;

    void dorecoil(float recoil) { rotationY += Clock::frameTime() * recoil * 20; }

    void onFrame() override;

private:
    float rotationY = 0;
};

/// Circles a target.
class OrbitViewer : public Component {
public:
    Vec3 Offset{0, 1, 0};
    Ref<Transform> Target;
    float distance = 3;
    float Speed = 20; ///< Degrees a second.
    bool OrbitEnabled = false;

    void SetTransform(Ref<Transform> target);

    void onFrame() override;

private:
    void moveToTarget();

    Vec3 TargetPos;
};

/// Trails behind a target, or leads it.
class SmoothCameraWithBumper : public Component {
public:
    Ref<Transform> target;
    float distance = 3;
    float height = 3;
    float damping = 2;
    bool smoothRotation = true;
    bool followBehind = true;
    float rotationDamping = 3;

    void onStart() override { object->setParent(nullptr); }
    void onFrame() override;
};

/// Keeps a fixed offset from an object.
class SmoothFollow : public Component {
public:
    Ref<SceneObject> player;
    float cameraHeight_x = 2;
    float cameraHeight_y = 2;
    float cameraHeight_z = 2;

    void onLateFrame() override;
};

} // namespace game
