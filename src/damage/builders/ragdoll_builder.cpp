/*
 * Builds a ragdoll on a character's bones: rigid bodies joined by limited joints, with capsules
 * for the limbs, boxes for the trunk and a sphere for the head. createRagdoll finds and checks the
 * bones, derives the body's main directions from the pose, lists the bones with their settings,
 * and then adds the components. That order matters, because the list copies the directions and the
 * components are made from the list. The same list later lets removeRagdoll and
 * setRagdollCollidersState find the bones again. The shapes are measured in each bone's local
 * space, so rigs with differing bone axes can be used.
 */
#include "damage/builders/ragdoll_builder.h"

#include "platform/animation/animator.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"

namespace game {

RECORD(ragdollBuilder::boneParts, FIELDS(name, boneTransform, joint, parent, colliderType, axis, swingAxis, limits,
                                         swingLimit, scale, mass, children));
RECORD(ragdollBuilder::bonesConfiguration,
       FIELDS(hipsScale, upperLegsScale, lowerLegsScale, upperArmsScale, lowerArmsScale, spineScale, headScale,
              hipsMassPercentage, upperLegsMassPercentage, lowerLegsMassPercentage, upperArmsMassPercentage,
              lowerArmsMassPercentage, spineMassPercentage, headMassPercentage));

COMPONENT(ragdollBuilder,
          FIELDS(animator, totalMass, bonesSettings, assignBonesManually, head, middleSpine, pelvis, leftArm, leftElbow,
                 rightArm, rightElbow, leftHips, leftKnee, leftFoot, rightHips, rightKnee, rightFoot, ragdollAdded,
                 bones),
          METHODS(getAnimator, getCharacterBones, createRagdoll, removeRagdoll, enableRagdollColliders,
                  disableRagdollColliders, setRagdollCollidersState));

namespace {

/// The axis along which `point` reaches farthest, or least far. The earlier of equals wins.
int getCorrectAxis(Vec3 point, bool biggest) {
    // Signs are ignored: for (1, -3, 2) the biggest is axis 1 and the smallest is axis 0.
    int best = 0;
    for (int axis = 1; axis < 3; ++axis) {
        const float gain = std::abs(point[axis]) - std::abs(point[best]);
        if (biggest ? gain > 0 : gain < 0) best = axis;
    }
    return best;
}

struct Orientation {
    int direction;  ///< An axis.
    float distance; ///< Along it, with its sign.
};

Orientation getOrientation(Vec3 point) {
    const int direction = getCorrectAxis(point, true);
    // For (1, -3, 2) this is axis 1 with distance -3; the sign tells the callers which way the
    // bone points.
    return {direction, point[direction]};
}

Vec3 alongAxis(int axis, float length) {
    Vec3 vector;
    vector[axis] = length;
    return vector;
}

/// The nearest of the six unit vectors.
Vec3 getDirectionAxis(Vec3 point) {
    const auto [direction, distance] = getOrientation(point);
    // For (1, -3, 2) this is (0, -1, 0). A distance of zero counts as negative, so a zero vector
    // gives minus x.
    return alongAxis(direction, distance > 0 ? 1 : -1);
}

void addCapsule(const ragdollBuilder::boneParts& part) {
    const Ref<Transform> bone = part.boneTransform;
    const bool endsAtJoint = part.children.size() == 1;
    // With a single child the limb ends at that child. Otherwise the end is a guess: as far beyond
    // this bone as its parent lies before it. A shoulder at height 1.4 and an elbow at 1.1 put the
    // end at 0.8.
    const Vec3 end = endsAtJoint ? part.children[0]->position() : bone->position() * 2 - part.parent->position();
    auto [axis, length] = getOrientation(bone->pointToLocal(end));
    if (!endsAtJoint && !bone->children().empty()) {
        // A forearm or shin takes in the hand or foot.
        Bounds reach;
        for (const auto below : bone->subtree())
            reach = reach.including(bone->pointToLocal(below->position()));
        // The guess above still decides the axis and the side; the bones below replace its length.
        // If it points down the axis and they span -0.45 to 0.02, the length becomes -0.45.
        length = length > 0 ? reach.max[axis] : reach.min[axis];
    }
    const auto capsule = bone->add<CapsuleCollider>();
    capsule->setAxis(axis);
    // The length is signed, so the centre moves to the limb's side while height and radius need
    // the absolute value. A length of -0.4 with a scale of 0.25 gives a centre at -0.2, a height
    // of 0.4 and a radius of 0.1.
    capsule->setCenter(alongAxis(axis, length / 2));
    capsule->setHeight(std::abs(length));
    capsule->setRadius(std::abs(length * part.scale));
}

Ref<SwingTwistJoint> addJoint(const ragdollBuilder::boneParts& part) {
    const auto joint = part.boneTransform->add<SwingTwistJoint>();
    // The axes are stored in world space, the same for left and right. Here they are turned into
    // the bone's space and snapped to its nearest axis.
    joint->axis = getDirectionAxis(part.boneTransform->directionToLocal(part.axis));
    joint->swingAxis = getDirectionAxis(part.boneTransform->directionToLocal(part.swingAxis));
    joint->lowTwist = part.limits.x;
    joint->highTwist = part.limits.y;
    joint->swing1 = part.swingLimit;
    joint->swing2 = 0;
    // The parent already has its rigid body, because the list holds parents before their children
    // and the bodies are added in that order.
    joint->connect(part.parent->get<RigidBody>());
    return joint;
}

} // namespace

bool ragdollBuilder::createRagdoll() {
    if (!animator) return false;
    if (!assignBonesManually) getCharacterBones();
    if (!checkAllBonesFound()) {
        logWarning(missingBonesWarning);
        return false;
    }
    // Must precede listBones, which copies these directions by value into the entries.
    findAxes();
    listBones();
    buildRagdollComponents();
    return true;
}

void ragdollBuilder::getCharacterBones() {
    if (!animator) {
        logWarning("WARNING: animator not assigned");
        return;
    }
    pelvis = animator->bone(HumanBone::Hips);
    middleSpine = animator->bone(HumanBone::Chest);
    head = animator->bone(HumanBone::Head);
    leftHips = animator->bone(HumanBone::LeftUpperLeg);
    leftKnee = animator->bone(HumanBone::LeftLowerLeg);
    leftFoot = animator->bone(HumanBone::LeftFoot);
    rightHips = animator->bone(HumanBone::RightUpperLeg);
    rightKnee = animator->bone(HumanBone::RightLowerLeg);
    rightFoot = animator->bone(HumanBone::RightFoot);
    leftArm = animator->bone(HumanBone::LeftUpperArm);
    leftElbow = animator->bone(HumanBone::LeftLowerArm);
    rightArm = animator->bone(HumanBone::RightUpperArm);
    rightElbow = animator->bone(HumanBone::RightLowerArm);
}

bool ragdollBuilder::checkAllBonesFound() const {
    return pelvis && middleSpine && head && leftHips && leftKnee && leftFoot && rightHips && rightKnee && rightFoot &&
           leftArm && leftElbow && rightArm && rightElbow;
}

void ragdollBuilder::findAxes() {
    const Vec3 vectorUp = getDirectionAxis(pelvis->pointToLocal(head->position()));
    // The share along up is removed before snapping. With up as (0, 1, 0) and an elbow at (0.3,
    // 0.5, 0), the plain vector would snap to up as well; projected it is (0.3, 0, 0) and snaps to
    // x.
    const Vec3 vectorRight = getDirectionAxis(projectOnPlane(pelvis->pointToLocal(rightElbow->position()), vectorUp));
    // Right and up are perpendicular unit vectors by now, so the product needs no normalizing: x
    // cross y gives z.
    const Vec3 vectorForward = cross(vectorRight, vectorUp);
    worldRight = pelvis->directionToWorld(vectorRight);
    worldUp = pelvis->directionToWorld(vectorUp);
    worldForward = pelvis->directionToWorld(vectorForward);
}

void ragdollBuilder::listBones() {
    // The rows are in a fixed order: createLimb looks for a parent among the bones listed so far,
    // so a parent's row has to stand above those of its children. The last value of a row is a
    // percentage of the total mass, not yet a mass.
    const bonesConfiguration& set = bonesSettings;
    bones.clear();
    // clang-format off
    createLimb(      {"pelvis",       "",             "",        {},           {},           {},        0,
                      set.hipsScale,      set.hipsMassPercentage},      pelvis);
    createDoubleLimb({"hips",         "pelvis",       "capsule", worldRight,   worldForward, {-20, 70}, 30,
                      set.upperLegsScale, set.upperLegsMassPercentage}, leftHips, rightHips);
    // With twist from -80 to 0 and no swing, the knee is a hinge that bends one way and stops when
    // straight.
    createDoubleLimb({"knee",         "hips",         "capsule", worldRight,   worldForward, {-80, 0},  0,
                      set.lowerLegsScale, set.lowerLegsMassPercentage}, leftKnee, rightKnee);
    // The trunk and the head name no collider type, so they get no capsule; their boxes and sphere
    // are added after the loop over the bones.
    createLimb(      {"middle Spine", "pelvis",       "",        worldRight,   worldForward, {-20, 20}, 10,
                      set.spineScale,     set.spineMassPercentage},     middleSpine);
    createDoubleLimb({"arm",          "middle Spine", "capsule", worldUp,      worldForward, {-70, 10}, 50,
                      set.upperArmsScale, set.upperArmsMassPercentage}, leftArm, rightArm);
    createDoubleLimb({"elbow",        "arm",          "capsule", worldForward, worldUp,      {-90, 0},  0,
                      set.lowerArmsScale, set.lowerArmsMassPercentage}, leftElbow, rightElbow);
    createLimb(      {"head",         "middle Spine", "",        worldRight,   worldForward, {-40, 25}, 25,
                      set.headScale,      set.headMassPercentage},      head);
    // clang-format on
}

void ragdollBuilder::createLimb(const Limb& limb, Ref<Transform> bone, const std::string& side) {
    int parentIndex = getBoneParent(limb.parent);
    // The plain name is tried first, then the one with the side. The left arm finds "middle Spine"
    // at once, while the left knee finds no "hips" and goes on to "left hips". The pelvis comes
    // first, finds no parent and becomes the root without a joint.
    if (parentIndex < 0) parentIndex = getBoneParent(side + limb.parent);
    Ref<Transform> parent;
    if (parentIndex >= 0) {
        parent = bones[parentIndex].boneTransform;
        // The children fill up as later rows are added, so they are complete only after listBones.
        // addCapsule depends on their number to tell an upper limb from a lower one.
        bones[parentIndex].children.add(bone);
    }
    bones.add({side + limb.name,
               bone,
               nullptr,
               parent,
               limb.colliderType,
               limb.axis,
               limb.swingAxis,
               limb.limits,
               limb.swingLimit,
               limb.scale,
               limb.mass,
               {}});
}

void ragdollBuilder::createDoubleLimb(const Limb& limb, Ref<Transform> left, Ref<Transform> right) {
    createLimb(limb, left, "left ");
    createLimb(limb, right, "right ");
}

int ragdollBuilder::getBoneParent(const std::string& name) const {
    return bones.indexWhere([&](const boneParts& part) { return part.name == name; });
}

void ragdollBuilder::buildRagdollComponents() {
    // Clears the components of an earlier build from these bones, so that a rebuild doesn't put a
    // second set beside them.
    removeRagdoll();
    for (boneParts& part : bones) {
        if (part.colliderType == "capsule") addCapsule(part);
        // Overwrites the percentage with the mass: 20 percent of a total of 80 is 16. Running this
        // again without a fresh list would take the share of a share.
        part.mass = totalMass * part.mass / 100;
        part.boneTransform->add<RigidBody>()->setMass(part.mass);
        if (part.parent) part.joint = addJoint(part);
    }
    // Both boxes start from the whole trunk and are cut at the chest bone. The pelvis keeps the
    // part under it and the chest the part over it, so they meet there before scaling.
    addTrunkBox(pelvis, false);
    addTrunkBox(middleSpine, true);
    addHeadSphere();
    ragdollAdded = true;
}

void ragdollBuilder::addTrunkBox(Ref<Transform> bone, bool below) const {
    const Bounds bounds = adjustColliderScale(getColliderSize(bone), bone, middleSpine, below);
    const auto box = bone->add<BoxCollider>();
    box->setCenter(bounds.center());
    // The scale shrinks or widens the box about its centre, which stays where the cut left it.
    box->setSize(bounds.size() * bonesSettings.spineScale);
}

/// The whole trunk, from the hip joints to the shoulders, half as deep as it is tall.
Bounds ragdollBuilder::getColliderSize(Ref<Transform> relativeTo) const {
    Bounds bounds;
    for (const auto& corner : {leftHips, rightHips, leftArm, rightArm})
        bounds = bounds.including(relativeTo->pointToLocal(corner->position()));
    Vec3 size = bounds.size();
    // Hip and shoulder joints lie almost in one plane, so the thinnest side would be nearly flat.
    // A size of (0.4, 0.5, 0.05) becomes (0.4, 0.5, 0.25).
    size[getCorrectAxis(size, false)] = size[getCorrectAxis(bounds.size(), true)] / 2;
    return Bounds::around(bounds.center(), size);
}

/// Cuts off what lies below, or above, `clipTransform`.
Bounds ragdollBuilder::adjustColliderScale(Bounds bounds, Ref<Transform> relativeTo, Ref<Transform> clipTransform,
                                           bool below) const {
    const int axis = getCorrectAxis(bounds.size(), true);
    // The bone's long axis may point down the body. Then the lower end is at the maximum, and the
    // side to cut swaps.
    const bool pointsUp = dot(worldUp, relativeTo->directionToWorld(alongAxis(axis, 1))) >= 0;
    (pointsUp == below ? bounds.min : bounds.max)[axis] = relativeTo->pointToLocal(clipTransform->position())[axis];
    return bounds;
}

void ragdollBuilder::addHeadSphere() const {
    const float radius = distance(rightArm->position(), leftArm->position()) / 4;
    const auto sphere = head->add<SphereCollider>();
    sphere->setRadius(radius);
    // The direction towards the pelvis is reversed, so the sphere sits above the head bone and
    // touches it. Shoulders 0.4 apart give a radius of 0.1, and with the pelvis along minus y the
    // centre is (0, 0.1, 0).
    sphere->setCenter(getDirectionAxis(head->pointToLocal(pelvis->position())) * -radius);
}

bool ragdollBuilder::removeRagdoll() {
    if (!animator) return false;
    for (const boneParts& part : bones) {
        const Ref<Transform> bone = part.boneTransform;
        if (!bone) continue;
        // The joint goes before the rigid body, because it is attached to that body and can't
        // outlast it.
        destroyNow(bone->get<SwingTwistJoint>());
        destroyNow(bone->get<RigidBody>());
        if (!isFoot(bone)) destroyNow(bone->get<Collider>());
    }
    ragdollAdded = false;
    return true;
}

void ragdollBuilder::setRagdollCollidersState(bool state) {
    if (!animator) return;
    for (const boneParts& part : bones) {
        if (!part.boneTransform || isFoot(part.boneTransform)) continue;
        // A bone may have no collider, for instance after removeRagdoll, which keeps the list;
        // such a bone is passed over.
        if (const auto collider = part.boneTransform->get<Collider>()) collider->setEnabled(state);
    }
}

} // namespace game
