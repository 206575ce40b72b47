#pragma once

#include "game.h"

namespace platform {
class RigidBody;
} // namespace platform

namespace game {

class grabObjects;

/// Put on an object that is carried in the hands rather than held floating: its trigger offers it to characters
/// that come near, and a grab parents it to the carrier, hands on it by IK, with a proxy box in its place.
class grabPhysicalObjectSystem : public Component {
public:
    bool grabObjectPhysically = true;
    bool objectIsCharacter = false; ///< The carried part is a ragdoll's.
    Ref<SceneObject> character;
    Ref<Transform> characterBody; ///< At the drop, moved to the part, which goes back under it.
    bool IKSystemEnabled = true;
    float animationSpeed = 1; ///< The carrier's walk speed while carrying.
    bool useRightHand = true;
    bool useLeftHand = true;
    Ref<Transform> rightHandPosition;
    Ref<Transform> lefHandPosition;
    bool useRightElbow = false;
    bool useLeftElbow = false;
    Ref<Transform> rightElbowPosition;
    Ref<Transform> lefElbowPosition;
    LayerMask layerForUsers; ///< Of the characters that may carry it.
    Ref<SceneObject> objectToGrabParent; ///< What is carried; its own object when not set.
    Ref<Collider> grabObjectTrigger;     ///< Off while carried.
    Ref<Transform> referencePosition;    ///< The pose in the carry place, by its local position and rotation.
    bool useReferencePositionForEveryView = false;
    Ref<Transform> referencePositionThirdPerson;
    Ref<Transform> referencePositionFirstPerson;
    Vec3 colliderScale;  ///< Metres: the carrier's proxy box while carrying.
    Vec3 colliderOffset; ///< Metres: its centre.
    bool setRigidbodyMassValue = false; ///< The bodies take this mass, and the carrier's layer, while carried.
    float rigidbodyMassValue = 1;       ///< Kilograms.
    bool setExtraListKinematic = false;
    List<Ref<RigidBody>> extraListKinematic;
    bool showGizmo = false;
    Color gizmoColor = Color::red;

    bool objectGrabed = false;
    List<Ref<RigidBody>> rigidbodyList;
    List<float> rigidbodyMassList;
    List<int> layerMaskList;
    Ref<grabObjects> grabObjectsManager; ///< The carrier's.
    List<Ref<grabObjects>> grabObjectsList; ///< Of the characters inside the trigger.
    Ref<SceneObject> currentUser;
    Ref<grabObjects> currentGrabObjectDetected;

    void onStart() override;
    /// With `showGizmo`: the carrier's proxy box and the hand targets, as debug lines.
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    void grabObject(Ref<SceneObject> currentPlayer);
    void dropObject();
    void disableGrabPhysicalObject();
    bool isGrabObjectPhysicallyEnabled() const { return grabObjectPhysically; }
    bool isUseReferencePositionForEveryViewActive() const { return useReferencePositionForEveryView; }
    Ref<Transform> getReferencePositionFirstPerson() const { return referencePositionFirstPerson; }
    Ref<Transform> getReferencePositionThirdPerson() const { return referencePositionThirdPerson; }
    /// Gathers the bodies once.
    void setRigidbodyList();
};

} // namespace game
