#pragma once

#include "platform/animation/machine/controller.h"

namespace platform {

/// What the layers of one animator share.
struct MachineMemory {
    const AnimationController* controller = nullptr;
    std::vector<float> parameters;
    /// Clip events and states' messages that wait to be sent.
    std::vector<const ClipEvent*> events;
};

/// A state in play.
struct StateRun {
    const AnimationState* state = nullptr;
    double time = 0; ///< Normalised.
    double timeBefore = 0;
    float weight = 1;
    /// False once it has been interrupted: a blow that was cut short must not land while it fades out.
    bool sendsEvents = true;
    std::vector<WeightedClip> clips;

    /// The root motion between two of its normalised times.
    Stride stride(double from, double to) const;
    void addPose(Rig& rig, double at, float share) const;
};

/// One layer of one animator: its current state, and those that are fading out.
class LayerPlayer {
public:
    LayerPlayer(const AnimationLayer& layer, MachineMemory& memory);

    const StateRun& current() const { return runs[runCount - 1]; }
    /// Grows whenever a state is entered.
    int entryCount() const { return entries; }

    /// False when the layer has no such state.
    bool crossFade(std::string_view state, float seconds);
    /// Takes the first transition that is due, then lets the time pass.
    void advance(float elapsed);
    /// Of the last advance.
    Stride stride() const;
    void addPose(Rig& rig) const;

private:
    static constexpr int maxRuns = 4;

    void takeDueTransition();
    bool isDue(const Transition& transition) const;
    bool useTriggers(const Transition& transition);
    void enter(int state, float seconds, bool interrupts);
    void weighClips(StateRun& run) const;
    void advanceRun(StateRun& run, float elapsed);
    void advanceFade(float elapsed);
    void dropRun(int index);

    const AnimationLayer& layer;
    MachineMemory& memory;
    /// The current one is last. Spare ones are kept for their storage.
    std::array<StateRun, maxRuns> runs;
    int runCount = 0;
    int entries = 0;
    float fadeSeconds = 0;
};

} // namespace platform
