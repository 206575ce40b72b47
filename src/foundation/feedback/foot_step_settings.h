#pragma once

// The settings of `footStepManager` for what a step leaves behind. The class derives from the record, so callers and
// scenes keep the flat names, and it is listed in foot_step_traces.cpp, beside the code that reads it.

#include "game.h"

namespace game::feedback {

/// The prints and dust that a step leaves.
struct TraceSettings {
    bool useFootPrints = false;
    Ref<SceneObject> rightFootPrint;
    Ref<SceneObject> leftFootPrint;
    bool useFootPrintsFromStates = false; ///< A surface may bring its own.
    bool useFootPrintMaxAmount = false;
    int footPrintMaxAmount = 0;
    bool removeFootPrintsInTime = false;
    float timeToRemoveFootPrints = 0;             ///< Seconds a print stays.
    float maxFootPrintDistance = 0;               ///< From the foot down to the ground.
    float distanceBetweenPrintsInFisrtPerson = 0; ///< Sideways, between the prints of a body without feet.
    bool vanishFootPrints = false;
    float vanishSpeed = 0;

    bool useFootParticles = false;
    Ref<SceneObject> footParticles;
    bool useFootParticlesFromStates = false;
};

} // namespace game::feedback
