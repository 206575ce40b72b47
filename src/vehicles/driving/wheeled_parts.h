#pragma once

// The records that the car and the motorbike have alike: a gear, what each of their wheels has, and the parts,
// sounds and effects around the wheels. Each controller derives its own records from these, adding what it alone
// has, so that scenes and saved files keep spelling them as before.

#include "game.h"

namespace platform {
class ParticleEmitter;
class SoundSource;
struct SoundClip;
class WheelCollider;
} // namespace platform

namespace game {

/// One gear.
struct wheeledGear {
    std::string Name;
    Curve engineTorqueCurve; ///< Torque factor by speed value, with `useCurves`.
    float gearSpeed = 0;     ///< Speed value at which it shifts up; below the gear before's, it shifts down.
    Asset<SoundClip> gearShiftingClip;
};

/// One wheel: its physics wheel and the parts that follow it, and what the vehicle keeps of it.
struct wheeledWheel {
    std::string Name;
    Ref<WheelCollider> wheelCollider;
    Ref<SceneObject> wheelMesh;
    Ref<SceneObject> mudGuard;                ///< Optional.
    Ref<SceneObject> suspension;              ///< Optional.
    Ref<ParticleEmitter> wheelParticleSystem; ///< Optional smoke or dust while it slips.

    // What the vehicle keeps of it.
    float suspensionSpringPos = 0; ///< Metres below the wheel's centre, negative.
    float rotationValue = 0;       ///< Degrees that the mesh has spun.
    float wheelSlipAmountSideways = 0;
    float wheelSlipAmountForward = 0;
    int lastSkidmark = -1; ///< -1 while its trail is broken.
};

/// The chassis, the centre of mass, the engine's, skid's, crash's and horn's sounds, the exhausts and the boost.
struct wheeledParts {
    Ref<Transform> COM; ///< Marks the centre of mass; a child of the vehicle.
    Ref<SceneObject> wheelSlipTemplate;
    Ref<SceneObject> chassis; ///< What leans.
    Asset<SoundClip> engineStartClip;
    Asset<SoundClip> engineClip;
    Asset<SoundClip> engineEndClip;
    Asset<SoundClip> skidClip;
    List<Asset<SoundClip>> crashClips;
    Asset<SoundClip> hornClip;
    List<Ref<ParticleEmitter>> normalExhaust; ///< While the engine idles or the vehicle is slow.
    List<Ref<ParticleEmitter>> heavyExhaust;  ///< Under throttle at speed.
    Ref<SoundSource> engineStartAudio;
    Ref<SoundSource> engineAudio;
    Ref<SoundSource> skidAudio;
    Ref<SoundSource> crashAudio;
    Ref<SoundSource> gearShiftingSound;
    Ref<SoundSource> hornAudio;
    Ref<SceneObject> boostParticles; ///< Optional; holds the boost effects.
};

} // namespace game
