/*
 * Plays a controller's layers and turns them into a skeleton pose, root motion, clip events and
 * IK. What belongs to the running controller sits in Workings; workings() builds it on first use
 * and starts it anew when the controller has changed, so the methods reach it through that call.
 * In a frame, animate() advances the layers, works out the root motion, poses, sends the events
 * and only then moves the object; runIK() follows separately. Hiding the object returns it to the
 * controller's initial state, while disabling the component alone keeps the state.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animation_system.h"
#include "platform/animation/body_ik.h"
#include "platform/animation/machine/target_match.h"
#include "platform/data/listing.h"
#include "platform/scene/listeners.h"

namespace platform {
namespace {

constexpr float controllerSwapSeconds = 0.15f;
/// A damped parameter this near to its target lands on it.
constexpr float dampingSnap = 1e-4f;

Vec3 checked(Vec3 point) {
    if (!point.isFinite()) throwFault("a point for IK or target matching must be finite");
    return point;
}

} // namespace

COMPONENT(Animator, ORDER(-50), PROPERTIES(controller), FIELDS(speed, applyRootMotion),
          METHODS(setTrigger, resetTrigger, play, setController));

struct Animator::Workings {
    MachineMemory memory;
    std::vector<LayerPlayer> layers;
    std::optional<TargetMatch> match;
    std::optional<BodyIK> ik;
    Listeners rootMotionTakers{Callback::onRootMotion};
    Listeners ikListeners{Callback::onIK};

    explicit Workings(Ref<SceneObject> animated) : animated(animated) {}

    // Whatever was tied to the earlier controller goes, a target match included. The parameters
    // are filled before the layers, which are handed the memory. Without a controller both lists
    // stay empty.
    void start(const AnimationController* controller) {
        memory.controller = controller;
        memory.parameters.clear();
        layers.clear();
        match.reset();
        if (!controller) return;
        for (const auto& parameter : controller->parameters)
            memory.parameters.push_back(parameter.initial);
        for (const AnimationLayer& layer : controller->layers)
            layers.emplace_back(layer, memory);
    }

    /// Null when the controller has none of that name.
    float* parameter(std::string_view name) {
        const int index = memory.controller ? memory.controller->findParameter(name) : -1;
        return index < 0 ? nullptr : &memory.parameters[index];
    }

    // Null for an index out of range, and so for any layer while there is no controller.
    const StateRun* currentRun(int layer) const {
        return layer >= 0 && layer < std::ssize(layers) ? &layers[layer].current() : nullptr;
    }

    // The bones are looked up once and kept, so after a change to the skeleton rebind() has to
    // bind them again.
    Rig& rig() {
        if (!boundRig) bind();
        return *boundRig;
    }

    void bind() { boundRig.emplace(animated).findSkeleton(); }

    BodyIK& askedIK() { return ik ? *ik : ik.emplace(); }

private:
    Ref<SceneObject> animated;
    std::optional<Rig> boundRig;
};

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::Workings& Animator::workings() const {
    if (!workings_) workings_ = std::make_unique<Workings>(object);
    // Content and the driver write the controller directly.
    if (workings_->memory.controller != controller_.get()) workings_->start(controller_.get());
    return *workings_;
}

void Animator::onEnable() {
    // A component disabled and enabled again while its object stayed active is still in the
    // system, and the flag keeps it from being added twice.
    if (!std::exchange(inSystem, true)) appWide<AnimationSystem>().add(this);
}

void Animator::onDisable() {
    if (!object->isActive()) reset();
}

bool Animator::staysInSystem() {
    inSystem = object->isActive();
    // One that was disabled already heard nothing of being hidden.
    if (!inSystem && !isEnabled()) reset();
    return inSystem;
}

void Animator::reset() {
    workings().start(controller_.get());
    workings().memory.events.clear();
    // Makes poseNewcomers() pose it when it appears again, if animate() hasn't done so by then.
    posed = false;
}

void Animator::setController(Asset<AnimationController> controller) {
    if (controller == controller_) return;
    controller_ = controller;
    workings().start(controller_.get());
    // Before the first pose there is nothing to ease from.
    if (posed) workings().rig().easeFromLastPose(controllerSwapSeconds);
}

// Parameters

void Animator::setFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) throwFault(fmt::format("the animation parameter \"{}\" must be finite", name));
    // A name that the controller lacks is ignored. The other types are stored as floats as well:
    // true and a set trigger are 1, and getInt() rounds.
    if (float* parameter = workings().parameter(name)) *parameter = value;
}

void Animator::setFloat(std::string_view name, float value, float dampSeconds, float elapsed) {
    // The share covered grows with the frame's length: from 0 toward 10 with dampSeconds 0.3 and a
    // frame of 0.1 s it is 0.1 / 0.4 = 0.25, which gives 2.5 and then 4.375. Such steps only come
    // nearer to the target, hence the snap below.
    const float damped = lerp(getFloat(name), value, elapsed / (dampSeconds + elapsed));
    setFloat(name, std::abs(damped - value) < dampingSnap ? value : damped);
}

void Animator::setInt(std::string_view name, int value) { setFloat(name, value); }
void Animator::setBool(std::string_view name, bool value) { setFloat(name, value); }
void Animator::setTrigger(const std::string& name) { setBool(name, true); }
void Animator::resetTrigger(const std::string& name) { setBool(name, false); }

float Animator::getFloat(std::string_view name) const {
    const float* parameter = workings().parameter(name);
    return parameter ? *parameter : 0;
}

int Animator::getInt(std::string_view name) const { return roundToInt(getFloat(name)); }
bool Animator::getBool(std::string_view name) const { return getFloat(name) != 0; }

// States

const std::string& Animator::stateName(int layer) const {
    static const std::string none;
    const StateRun* run = workings().currentRun(layer);
    return run ? run->state->name : none;
}

float Animator::normalizedTime(int layer) const {
    const StateRun* run = workings().currentRun(layer);
    return run ? run->time : 0;
}

List<Asset<AnimationClip>> Animator::currentClips(int layer) const {
    List<Asset<AnimationClip>> clips;
    if (const StateRun* run = workings().currentRun(layer))
        for (const WeightedClip& part : run->clips)
            clips.add(*part.clip);
    return clips;
}

void Animator::crossFade(std::string_view state, float seconds) {
    // The first layer that accepts the state takes it, and later ones are not asked.
    for (LayerPlayer& layer : workings().layers)
        if (layer.crossFade(state, seconds)) return;
    logWarning(fmt::format("{}: the animation controller has no state \"{}\"", object->path(), state));
}

// The skeleton and IK

Ref<Transform> Animator::bone(HumanBone bone) { return workings().rig().bone(bone); }

void Animator::rebind() { workings().bind(); }

void Animator::setIKGoal(IKGoal goal, Vec3 position, Quat rotation, float weight) {
    setIKPosition(goal, position);
    setIKRotation(goal, rotation);
    setIKPositionWeight(goal, weight);
    setIKRotationWeight(goal, weight);
}

void Animator::setIKPosition(IKGoal goal, Vec3 position) {
    workings().askedIK().limb(goal).position = checked(position);
}

void Animator::setIKRotation(IKGoal goal, Quat rotation) {
    workings().askedIK().limb(goal).rotation = rotation.normalized();
}

void Animator::setIKPositionWeight(IKGoal goal, float weight) {
    workings().askedIK().limb(goal).positionWeight = clamp01(weight);
}

void Animator::setIKRotationWeight(IKGoal goal, float weight) {
    workings().askedIK().limb(goal).rotationWeight = clamp01(weight);
}

Vec3 Animator::ikPosition(IKGoal goal) {
    // A position already asked for wins, then the bone's, then the object's own if the skeleton
    // has no such bone.
    if (const auto& position = workings().askedIK().limb(goal).position) return *position;
    const Ref<Transform> end = bone(boneOf(goal));
    return (end ? end : object)->position();
}

Quat Animator::ikRotation(IKGoal goal) {
    if (const auto& rotation = workings().askedIK().limb(goal).rotation) return *rotation;
    const Ref<Transform> end = bone(boneOf(goal));
    return end ? goalRotationOf(goal, *end) : object->rotation();
}

void Animator::setIKHint(IKHint hint, Vec3 position, float weight) {
    BodyIK::Limb& limb = workings().askedIK().limb(hint);
    limb.hint = checked(position);
    limb.hintWeight = clamp01(weight);
}

void Animator::setLookAtPosition(Vec3 position) { workings().askedIK().gaze.position = checked(position); }

void Animator::setLookAtWeights(float weight, float body, float head, float eyes, float clamp) {
    BodyIK::Gaze& gaze = workings().askedIK().gaze;
    // The overall weight scales the other three: 0.8 with a body of 0.5 gives 0.4.
    gaze.bodyWeight = clamp01(weight) * clamp01(body);
    gaze.headWeight = clamp01(weight) * clamp01(head);
    gaze.eyesWeight = clamp01(weight) * clamp01(eyes);
    // A clamp of 0 leaves the full 180 degrees, 0.5 leaves 90, and 1 leaves none.
    gaze.maxDegrees = 180 * (1 - clamp01(clamp));
}

void Animator::matchTarget(Vec3 position, Quat rotation, IKGoal limb, Vec3 positionWeights, float rotationWeight,
                           float startTime, float endTime) {
    Workings& own = workings();
    const StateRun* run = own.currentRun(0);
    // The request is dropped, not queued, if another match is running, the state loops or is past
    // endTime, or the limb has no bone. endTime is compared with the state's normalized time.
    if (own.match || !run || run->state->loop || run->time >= endTime || !bone(boneOf(limb))) return;
    const TargetMatch::Request request{checked(position), rotation,  boneOf(limb), positionWeights,
                                       rotationWeight,    startTime, endTime};
    own.match.emplace(request, own.layers[0]);
}

bool Animator::isMatchingTarget() const { return workings().match.has_value(); }

// The frame

void Animator::animate(float elapsed) {
    if (!controller_) return;
    for (LayerPlayer& layer : workings().layers)
        layer.advance(elapsed * std::max(speed, 0.f));
    // Kept to measure how far the object gets turned before moveRoot(): the rotation then, times
    // the inverse of this one, is that turn, and it goes in front of the motion's own. If nothing
    // turned the object, it is the identity.
    const Quat rotationBefore = object->rotation();
    RootMotion motion = rootMotion();
    pose(elapsed);
    sendEvents();
    if (!isLive()) return;
    // The pose or an event may have turned the object meanwhile.
    motion.rotation = object->rotation() * rotationBefore.inverse() * motion.rotation;
    moveRoot(motion);
}

RootMotion Animator::rootMotion() {
    Workings& own = workings();
    // A match works by steering the root motion, so it can't go on without it.
    if (!applyRootMotion) {
        own.match.reset();
        return {Vec3::zero, object->rotation()};
    }
    // Only the first layer moves the object, and a match follows that layer too.
    const Stride stride = own.layers[0].stride();
    const Quat rotation = object->rotation();
    RootMotion motion{strideInWorld(stride.move, rotation, own.rig(), *object), rotation * stride.turn};
    if (own.match && !own.match->steer(own.layers[0], own.rig(), *object, motion)) own.match.reset();
    return motion;
}

void Animator::pose(float elapsed) {
    if (!controller_) return;
    Rig& rig = workings().rig();
    // The layers add to the pose, so it has to begin from rest each time.
    rig.startFromRest();
    for (const LayerPlayer& layer : workings().layers)
        layer.addPose(rig);
    posed = true;
    rig.write(elapsed);
}

void Animator::sendEvents() {
    // A receiver may add to the list, or empty it by hiding the object.
    std::vector<const ClipEvent*>& events = workings().memory.events;
    for (std::size_t i = 0; i < events.size() && object; ++i)
        sendClipEvent(*object, *events[i]);
    events.clear();
}

void Animator::moveRoot(RootMotion motion) {
    bool taken = false;
    workings().rootMotionTakers.notify(object, "onRootMotion", [&](Component& taker) {
        // Set before the live check: a taker that isn't live still keeps the animator from moving
        // the object itself.
        taken = true;
        if (taker.isLive()) taker.onRootMotion(motion);
    });
    if (!taken && applyRootMotion) object->setPose(object->position() + motion.displacement, motion.rotation);
}

void Animator::runIK() {
    // Without a controller nothing rewrites the bones, and IK would pile up.
    if (!controller_) return;
    // Listeners come before the request is taken, so the goals they set in onIK() count in this
    // frame.
    workings().ikListeners.notify(object, "onIK", [](Component& component) {
        if (component.isLive()) component.onIK();
    });
    if (!workings().ik) return;
    // Taking the request out makes it last for one frame: whoever wants IK has to ask again in the
    // next.
    const BodyIK asked = *std::exchange(workings().ik, std::nullopt);
    if (isLive()) asked.solve(workings().rig());
}

} // namespace platform
