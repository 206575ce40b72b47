#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/humanoid.h"
#include "platform/scene/component.h"

namespace platform {

/// A state machine: content/animation/NAME.json. See docs/animation.md.
struct AnimationController;

/// What a frame of animation does to the animated object.
struct RootMotion {
    Vec3 displacement; ///< In world space.
    Quat rotation;     ///< The object's present world rotation, turned as the clips turn.
};

/// Plays a controller on the objects below its own: a person's bones, or whatever the clips name.
///
/// Clip events, and a state's message on being left, are sent to this object; its components also get `onRootMotion`
/// and `onIK`. Disabling it leaves the bones alone and keeps its state; hiding it resets state and parameters.
class Animator : public Component {
public:
    /// Scales the time of all layers.
    float speed = 1;
    /// Whether the clips move this object. While off, `onRootMotion` still comes, with no motion in it.
    bool applyRootMotion = false;

    Animator();
    ~Animator() override;

    Asset<AnimationController> controller() const { return controller_; }
    /// Another controller starts afresh, with its own parameters, and the pose eases over. The same one does nothing.
    void setController(Asset<AnimationController> controller);

    // Parameters. A name that the controller lacks is ignored, and reads as zero.

    void setFloat(std::string_view name, float value);
    /// Moves toward `value` for `elapsed` seconds, covering about two thirds of the way in `dampSeconds`.
    void setFloat(std::string_view name, float value, float dampSeconds, float elapsed);
    void setInt(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    /// Stays set until a transition uses it.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const;
    /// Also tells whether a trigger is still waiting.
    bool getBool(std::string_view name) const;

    // States. During a fade the current state is the one being entered. A layer that is not there is empty.

    const std::string& stateName(int layer = 0) const;
    bool isInState(std::string_view name, int layer = 0) const { return stateName(layer) == name; }
    /// Passes since the current state was entered; it grows past 1.
    float normalizedTime(int layer = 0) const;
    /// Those that have weight in the current state.
    List<Asset<AnimationClip>> currentClips(int layer = 0) const;
    /// Starts the state of that name, on the first layer that has one. An unknown name is a warning.
    void crossFade(std::string_view state, float seconds);
    void play(const std::string& state) { crossFade(state, 0); }

    // The skeleton. It is found once, so the model may be moved out from under this object and stay animated.

    /// Empty when the model lacks it.
    Ref<Transform> bone(HumanBone bone);
    /// Looks for the skeleton again, after the model was replaced.
    void rebind();

    // IK, to be set in `onIK`, in world space. Everything is forgotten after each frame. A goal's rotation is the
    // identity when the fingers or toes point along +z with the palm or sole down.

    /// Position and rotation, with the same weight for both.
    void setIKGoal(IKGoal goal, Vec3 position, Quat rotation, float weight);
    void setIKPosition(IKGoal goal, Vec3 position);
    void setIKRotation(IKGoal goal, Quat rotation);
    void setIKPositionWeight(IKGoal goal, float weight);
    void setIKRotationWeight(IKGoal goal, float weight);
    /// What was set in this frame, else the animated pose.
    Vec3 ikPosition(IKGoal goal);
    Quat ikRotation(IKGoal goal);
    /// The knee or elbow points toward `position`. It counts as far as its limb's goal has position weight.
    void setIKHint(IKHint hint, Vec3 position, float weight);

    void setLookAtPosition(Vec3 position);
    /// `weight` scales the other three. `clamp` limits the turn: 0 is free, 0.5 allows 90 degrees, 1 none.
    void setLookAtWeights(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f);

    /// Bends the root motion between two normalised times of the base layer's current state, so that at `endTime`
    /// the hand or foot is at `position` and this object has `rotation`. `positionWeights` go by this object's axes.
    /// Ignored while a match is under way, after `endTime`, and in a state that loops: so it may be called every frame.
    void matchTarget(Vec3 position, Quat rotation, IKGoal limb, Vec3 positionWeights, float rotationWeight,
                     float startTime, float endTime);
    bool isMatchingTarget() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationSystem;
    LISTS_PRIVATE(Animator);

    struct Workings;

    /// Made at first use, which may come before `onCreate`.
    Workings& workings() const;
    bool staysInSystem();
    void reset();
    void animate(float elapsed);
    RootMotion rootMotion();
    void pose(float elapsed);
    void sendEvents();
    void moveRoot(RootMotion motion);
    void runIK();

    Asset<AnimationController> controller_;
    mutable std::unique_ptr<Workings> workings_;
    bool inSystem = false;
    bool posed = false;
};

} // namespace platform
