/*
 * Advances one layer of one animator and blends what its states yield. `advance` enters at most
 * one new state, then moves the time of each run in play, collects clip events and shifts the
 * weights of the fade; `stride` and `addPose` read the times and weights that it leaves. After
 * `advance` the weights of the runs in play add up to 1, but for rounding. The parameters must be
 * filled in before a player is built, because its constructor weighs the start state.
 */
#include "platform/animation/machine/layer_player.h"

#include "platform/animation/samples.h"

namespace platform {
namespace {

/// For a state without a clip, or with a single pose.
constexpr float stillPassSeconds = 1;

/// Turns a state's normalised time into the clip's, which may run backward.
double passesOf(const WeightedClip& part, double stateTime) { return part.speed < 0 ? 1 - stateTime : stateTime; }

// For a clip played backward, 0.2 to 0.3 becomes 0.8 to 0.7, so a span can run downward.
ClipSpan spanOf(const WeightedClip& part, double from, double to, bool loop) {
    return {passesOf(part, from), passesOf(part, to), loop};
}

/// Blended clips keep in step, so a pass takes the weighted mean of their lengths.
float passSeconds(const std::vector<WeightedClip>& clips) {
    // Equal weights of a 1 s and a 0.6 s clip make a pass of 0.8 s. The sum is 0 without clips,
    // and `advanceRun` divides by the result.
    float seconds = 0;
    for (const WeightedClip& part : clips)
        seconds += part.weight * (*part.clip)->length / std::abs(part.speed);
    return seconds > 0 ? seconds : stillPassSeconds;
}

/// The weighted mean of strides. Weight that is left over stands still.
class StrideBlend {
public:
    void add(Stride stride, float weight) {
        move += stride.move * weight;
        turn = samples::added(turn, samples::of(stride.turn), weight, true);
        unused -= weight;
    }
    Stride result() const {
        const Vec4 whole = samples::added(turn, samples::of(Quat::identity), std::max(unused, 0.f), true);
        return {move, samples::toQuat(whole).normalized()};
    }

private:
    Vec3 move;
    Vec4 turn;
    float unused = 1;
};

} // namespace

Stride StateRun::stride(double from, double to) const {
    StrideBlend blend;
    for (const WeightedClip& part : clips)
        blend.add((*part.clip)->rootMotion(spanOf(part, from, to, state->loop)), part.weight);
    return blend.result();
}

void StateRun::addPose(Rig& rig, double at, float share) const {
    for (const WeightedClip& part : clips) {
        const AnimationClip& clip = **part.clip;
        rig.add(clip, clip.timeAt(passesOf(part, at), state->loop), share * part.weight);
    }
}

LayerPlayer::LayerPlayer(const AnimationLayer& layer, MachineMemory& memory) : layer(layer), memory(memory) {
    enter(layer.start, 0, false);
}

bool LayerPlayer::crossFade(std::string_view state, float seconds) {
    const int index = layer.findState(state);
    if (index >= 0) enter(index, seconds, true);
    return index >= 0;
}

void LayerPlayer::advance(float elapsed) {
    takeDueTransition();
    for (int i = 0; i < runCount; ++i)
        advanceRun(runs[i], elapsed);
    advanceFade(elapsed);
}

Stride LayerPlayer::stride() const {
    StrideBlend blend;
    for (const StateRun& run : std::span(runs).first(runCount))
        blend.add(run.stride(run.timeBefore, run.time), run.weight);
    return blend.result();
}

void LayerPlayer::addPose(Rig& rig) const {
    bool hasClips = false;
    for (const StateRun& run : std::span(runs).first(runCount)) {
        run.addPose(rig, run.time, run.weight);
        hasClips |= !run.clips.empty();
    }
    if (hasClips) rig.finishLayer(layer.weight, layer.mask);
}

void LayerPlayer::takeDueTransition() {
    const AnimationState& state = *current().state;
    for (int index : state.exits) {
        const Transition& transition = layer.transitions[index];
        if (!isDue(transition)) continue;
        // Only after `isDue`: a trigger whose exit time has not come yet is kept until then.
        const bool triggered = useTriggers(transition);
        // A state starts over only at an exit time, or when it plays once and is triggered again.
        const bool leadsHere = &layer.states[transition.target] == &state;
        if (leadsHere && !transition.exitTime && (!triggered || state.loop)) continue;
        enter(transition.target, transition.fadeSeconds, !transition.exitTime);
        return;
    }
}

bool LayerPlayer::isDue(const Transition& transition) const {
    for (const Condition& condition : transition.conditions)
        if (!condition.holds(memory.parameters)) return false;
    if (!transition.exitTime) return true;

    const StateRun& run = current();
    const double exit = *transition.exitTime;
    const bool comesEveryPass = run.state->loop && exit <= 1;
    // A looping state is due once in each pass, on crossing the exit time. With an exit of 0.75,
    // going from 1.7 to 1.8 takes the floor from 0 to 1; from 1.8 to 1.9 it stays at 1.
    return run.time >= exit && (!comesEveryPass || std::floor(run.time - exit) > std::floor(run.timeBefore - exit));
}

bool LayerPlayer::useTriggers(const Transition& transition) {
    bool used = false;
    for (const Condition& condition : transition.conditions)
        if (memory.controller->parameters[condition.parameter].isTrigger)
            used |= std::exchange(memory.parameters[condition.parameter], 0.f) != 0;
    return used;
}

void LayerPlayer::enter(int state, float seconds, bool interrupts) {
    if (runCount > 0) {
        for (const ClipEvent& message : current().state->onLeave)
            memory.events.push_back(&message);
        if (interrupts) runs[runCount - 1].sendsEvents = false;
    }
    // When all places are taken the lightest run goes. `advanceFade` then scales the others that
    // leave, so the weights still add up.
    if (runCount == maxRuns) dropRun(std::ranges::min_element(runs, {}, &StateRun::weight) - runs.begin());

    StateRun& run = runs[runCount++];
    // `runCount` has already grown, so 1 means that there is nothing to fade from. The clip vector
    // is moved out and back in to keep its storage.
    run = {.state = &layer.states[state], .weight = runCount == 1 ? 1.f : 0.f, .clips = std::move(run.clips)};
    // The only weighing for a state without a blend: `advanceRun` repeats it just for those with
    // children.
    weighClips(run);
    fadeSeconds = seconds;
    ++entries;
}

void LayerPlayer::weighClips(StateRun& run) const {
    run.clips.clear();
    run.state->motion.weigh(memory.parameters, 1, 1, run.clips);
}

void LayerPlayer::advanceRun(StateRun& run, float elapsed) {
    if (!run.state->motion.children.empty()) weighClips(run);
    run.timeBefore = run.time;
    // Not wrapped: 1.5 is the middle of the second pass, and 0.1 s of a 0.8 s pass adds 0.125.
    run.time += elapsed / passSeconds(run.clips);
    if (!run.sendsEvents || run.clips.empty()) return;

    // Only the heaviest clip of a blend speaks, or each footstep would sound twice.
    const WeightedClip& heaviest = *std::ranges::max_element(run.clips, {}, &WeightedClip::weight);
    (*heaviest.clip)->collectEvents(spanOf(heaviest, run.timeBefore, run.time, run.state->loop), memory.events);
}

void LayerPlayer::advanceFade(float elapsed) {
    if (runCount == 1) return;
    StateRun& entering = runs[runCount - 1];
    const std::span<StateRun> leaving = std::span(runs).first(runCount - 1);
    float leavingWeight = 0;
    for (const StateRun& run : leaving)
        leavingWeight += run.weight;

    // With a fade of 0.2 s, a step of 0.05 s raises the new state from 0 to 0.25. The others are
    // scaled to a sum of 0.75 and keep their proportions. Without a fade time, or without weight
    // to take over, it is a cut, which also avoids dividing by zero.
    entering.weight = fadeSeconds > 0 && leavingWeight > 0 ? clamp01(entering.weight + elapsed / fadeSeconds) : 1;
    if (entering.weight < 1) {
        for (StateRun& run : leaving)
            run.weight *= (1 - entering.weight) / leavingWeight;
    } else {
        while (runCount > 1)
            dropRun(0);
    }
}

void LayerPlayer::dropRun(int index) {
    // Moves the dropped run just behind those in play, so that their order holds and `enter` can
    // reuse its vector.
    std::rotate(runs.begin() + index, runs.begin() + index + 1, runs.begin() + runCount);
    --runCount;
}

} // namespace platform
