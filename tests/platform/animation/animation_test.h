#pragma once

#include "platform/animation/animator.h"
#include "support/game_test.h"

namespace platform {

/// Records what an animator or a clip player sends.
class ClipListener : public Component {
public:
    std::vector<std::string> heard;
    std::function<void()> whenHeard;
    std::function<void()> inIKPass;
    Color color;

    void hear(const std::string& word);
    void measure(float amount) { hear(numberText(amount)); }
    void left() { hear("left"); }
    void onIK() override;
};

class RootMotionTaker : public Component {
public:
    RootMotion last;

    void onRootMotion(const RootMotion& motion) override { last = motion; }
};

/// A person with the clips of the set "test", whose poses are easy to tell by the hips' height and the arm's turn.
class AnimationTest : public GameTest {
protected:
    AnimationTest();

    /// Makes `person` with a controller of these keys.
    void makePerson(const std::string& controllerKeys);
    Asset<AnimationController> controllerOf(const std::string& name, const std::string& keys);

    Ref<Transform> bone(HumanBone which) { return animator->bone(which); }
    float hipsHeight() { return bone(HumanBone::Hips)->localPosition().y; }

    Ref<SceneObject> person;
    Ref<Animator> animator;
    Ref<ClipListener> listener;
};

/// The message of the ContentError that `load` throws; empty when it throws none.
std::string contentErrorOf(const std::function<void()>& load);

} // namespace platform
