/*
 * Poses skeletons once a frame: clip players first, then animators, then IK. Members that no
 * longer belong are dropped before that. A later task gives those that joined too late a first
 * pose, with no time passing.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/clock.h"

namespace platform {
namespace {

template <class T>
void forEachLive(const List<Ref<T>>& components, const char* doing, auto&& run) {
    for (const Ref<T> component : components)
        if (component && component->isLive()) guarded(component.get(), doing, [&] { run(*component); });
}

} // namespace

PHASE_TASK(animation, 0, AnimationSystem, animate);
// Before layout and visibility, which go by the poses.
PHASE_TASK(effects, -1000, AnimationSystem, poseNewcomers);

void AnimationSystem::animate() {
    // Asking has an effect: an Animator notes in staysInSystem() that it has left, and so
    // onEnable() can add it again.
    const auto leaves = [](const auto& member) { return !member || !member->staysInSystem(); };
    animators.removeWhere(leaves);
    players.removeWhere(leaves);

    const float elapsed = Clock::frameTime();
    forEachLive(players, "playing a clip", [&](ClipPlayer& player) { player.animate(elapsed); });
    forEachLive(animators, "animating", [&](Animator& animator) { animator.animate(elapsed); });
    // A pass of its own, so that IK begins when the other live animators have been posed too.
    forEachLive(animators, "solving IK", [](Animator& animator) { animator.runIK(); });
}

void AnimationSystem::poseNewcomers() {
    const auto poseOnce = [](auto& newcomer) {
        if (!newcomer.posed) newcomer.pose(0);
    };
    forEachLive(players, "playing a clip", poseOnce);
    forEachLive(animators, "animating", poseOnce);
}

} // namespace platform
