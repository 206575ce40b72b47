#pragma once

#include "game.h"

namespace game {

class noiseMeshSystem;

/// Named noises that scene events make: each may send a noise signal to the computer's characters, show a ring and
/// run an event list.
class customNoiseSystem : public Component {
public:
    struct noiseStateInfo {
        std::string Name;
        bool stateEnabled = true; ///< A disabled noise is never chosen or made.
        bool useNoise = false;
        float noiseRadius = 0;      ///< m: the signal's reach, and the ring's scale.
        float noiseExpandSpeed = 0; ///< How fast the ring grows, in scale per second.
        bool useNoiseDetection = false;
        LayerMask noiseDetectionLayer;
        bool showNoiseDetectionGizmo = false;
        bool useNoiseEvent = false;
        EventList noiseEvent; ///< Runs after the noise.
    };

    List<Shared<noiseStateInfo>> noiseStateInfoList;
    Ref<Transform> noiseOriginTransform; ///< Where the noises are made: its own transform when left empty.

    Ref<noiseMeshSystem> noiseMeshManager; ///< Looked up once, at the first noise.
    Shared<noiseStateInfo> currentNoiseState;

    /// Makes every enabled noise of that name, in order.
    void setNoiseState(std::string stateName);
    void activateNoise();

    void onStart() override;

private:
    bool lookedForRings = false;
};

} // namespace game
