#pragma once

#include "game.h"

namespace platform {
class Animator;
class SwingTwistJoint;
} // namespace platform

namespace game {

inline constexpr std::string_view missingBonesWarning =
    "WARNING: not all bones necessary for the new player has been found, assign them manually to make sure all of them "
    "are configured correctly";

/// Gives the eleven main bones of a person colliders, bodies and joints. Run `createRagdoll` as an authoring call,
/// while the model is still in its T pose: the joints' limits count from that.
class ragdollBuilder : public Component {
public:
    struct boneParts {
        std::string name;
        Ref<Transform> boneTransform;
        Ref<SwingTwistJoint> joint;
        Ref<Transform> parent; ///< The bone that it is joined to.
        std::string colliderType;
        Vec3 axis; ///< Of the twist. Both axes are in the world.
        Vec3 swingAxis;
        Vec2 limits; ///< Degrees of twist, low and high.
        float swingLimit = 0;
        float scale = 0; ///< A capsule's radius, as a share of its length.
        float mass = 0;  ///< Percent until it is built, then kilograms.
        List<Ref<Transform>> children;
    };

    /// The percentages add up to 100, with each limb counted twice.
    struct bonesConfiguration {
        float hipsScale = 1;
        float upperLegsScale = 0.2f;
        float lowerLegsScale = 0.2f;
        float upperArmsScale = 0.25f;
        float lowerArmsScale = 0.2f;
        float spineScale = 1; ///< Of the boxes of both chest and pelvis.
        float headScale = 1;
        float hipsMassPercentage = 20;
        float upperLegsMassPercentage = 9;
        float lowerLegsMassPercentage = 8;
        float upperArmsMassPercentage = 7;
        float lowerArmsMassPercentage = 6;
        float spineMassPercentage = 10;
        float headMassPercentage = 10;
    };

    Ref<Animator> animator;
    float totalMass = 0; ///< Kilograms.
    bonesConfiguration bonesSettings;
    bool assignBonesManually = false; ///< Otherwise the animator names these.
    Ref<Transform> head, middleSpine, pelvis;
    Ref<Transform> leftArm, leftElbow, rightArm, rightElbow;
    Ref<Transform> leftHips, leftKnee, leftFoot, rightHips, rightKnee, rightFoot;

    bool ragdollAdded = false;
    List<boneParts> bones;

    void getAnimator(Ref<Animator> modelAnimator) { animator = modelAnimator; }
    /// Fills the bone fields from the animator.
    void getCharacterBones();
    /// Replaces an earlier one. False when the animator or a bone is missing.
    bool createRagdoll();
    bool removeRagdoll();
    void enableRagdollColliders() { setRagdollCollidersState(true); }
    void disableRagdollColliders() { setRagdollCollidersState(false); }
    void setRagdollCollidersState(bool state);

private:
    /// What the two sides of a limb have in common.
    struct Limb {
        std::string name;
        std::string parent;
        std::string colliderType;
        Vec3 axis, swingAxis;
        Vec2 limits;
        float swingLimit, scale, mass;
    };

    bool checkAllBonesFound() const;
    void findAxes();
    void listBones();
    void createLimb(const Limb& limb, Ref<Transform> bone, const std::string& side = "");
    void createDoubleLimb(const Limb& limb, Ref<Transform> left, Ref<Transform> right);
    int getBoneParent(const std::string& name) const;
    bool isFoot(Ref<Transform> bone) const { return bone == leftFoot || bone == rightFoot; }

    void buildRagdollComponents();
    void addTrunkBox(Ref<Transform> bone, bool below) const;
    void addHeadSphere() const;
    Bounds getColliderSize(Ref<Transform> relativeTo) const;
    Bounds adjustColliderScale(Bounds bounds, Ref<Transform> relativeTo, Ref<Transform> clipTransform,
                               bool below) const;

    Vec3 worldRight = Vec3::right;
    Vec3 worldUp = Vec3::up;
    Vec3 worldForward = Vec3::forward;
};

} // namespace game
