#pragma once

#include "foundation/devices/device_mover.h"
#include "platform/physics/collider.h"

namespace game {

class examineObjectSystem;

/// Lifts a small device in front of the user's camera, where the examine camera draws it over everything, and puts it
/// back afterwards.
class moveDeviceToCamera : public DeviceMover {
public:
    struct layerInfo {
        Ref<SceneObject> sceneObject;
        int layerNumber = 0;
    };

    Ref<SceneObject> deviceSceneObject; ///< Its own object when not set.
    float distanceFromCamera = 0;       ///< Metres; zooming changes it.
    float maxZoomDistance = 0;
    float minZoomDistance = 0;
    float zoomSpeed = 0; ///< Metres for each second of input.
    std::string layerToExaminateDevices;
    bool activateExaminateObjectSystem = false;
    bool objectHasActiveRigidbody = false; ///< It lies loose, and goes back to where it was picked up.

    Ref<Collider> deviceTrigger;
    bool ignoreDeviceTriggerEnabled = false; ///< The trigger stays off afterwards.
    List<Ref<Collider>> colliderListToDisable;
    List<Ref<Collider>> colliderListButtons; ///< These stay on, but pass through the player.
    bool useListOfDisabledObjects = false;
    List<Ref<SceneObject>> disabledObjectList; ///< Hidden at the start, once their layers are recorded.

    void setCurrentPlayer(Ref<SceneObject> player) override;
    void moveCamera(bool state) override;
    /// Zooming in adds distance.
    void changeDeviceZoom(bool zoomIn);
    void resetRotation() { easeTo(object->localPosition(), Quat::identity); }
    void resetRotationAndPosition() { easeTo(Vec3::forward * originalDistanceFromCamera, Quat::identity); }
    void checkCameraPosition() { restart(cameraState, easeDevice()); }

    void setIgnoreDeviceTriggerEnabledState(bool state) { ignoreDeviceTriggerEnabled = state; }
    void setColliderListState(bool state);
    /// True gives the recorded layers back.
    void setLayerListState(bool state);
    /// True freezes the body.
    void setRigidbodyState(bool state);
    void setLayerList();

    void onStart() override;

private:
    void pickUp();
    void putDown();
    /// True hands the device back to the world.
    void setInWorld(bool inWorld);
    bool userIsInTrigger() const;
    void easeTo(Vec3 position, Quat rotation);
    Sequence easeDevice();

    Ref<Transform> deviceTransform;
    Ref<Transform> originalDeviceParentTransform;
    Ref<examineObjectSystem> examineObjectManager;
    Ref<Collider> playerCollider;
    List<layerInfo> layerList;

    float originalDistanceFromCamera = 0;
    Vec3 originalPosition; ///< In the world for a loose device, else local.
    Quat originalRotation;
    Vec3 devicePositionTarget;
    Quat deviceRotationTarget;

    Ref<RigidBody> mainRigidbody;
    bool bodyFrozen = false;
    bool originalKinematicValue = false;
    bool originalUseGravityValue = false;
};

} // namespace game
