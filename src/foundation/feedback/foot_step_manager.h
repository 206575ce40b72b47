#pragma once

#include "foundation/feedback/foot_step.h"
#include "foundation/feedback/foot_step_settings.h"
#include "game.h"

namespace game {

class noiseMeshSystem;

/// A character's step sounds, prints, dust and noise, by its gait and the surface underfoot. The feet's triggers time
/// the steps of an animated body; without one it keeps a beat itself.
class footStepManager : public Component, public feedback::TraceSettings {
public:
    enum class footStepType { triggers, raycast };

    /// A gait, which the motor chooses by name.
    struct footStepState {
        std::string Name;
        bool stateEnabled = true;
        float stepInterval = 0.3f; ///< Seconds between steps without feet.
        Vec2 feetVolumeRange{0.8f, 1.2f};
        bool playSoundOnce = false;
        bool soundPlayed = false;
        bool checkPlayerOnGround = true;
        bool isCurrentState = false;

        bool useNoise = false; ///< Shows a ring.
        float noiseExpandSpeed = 0;
        bool useNoiseDetection = false; ///< AI characters hear it too.
        float noiseRadius = 0;

        bool setNewStateAfterDelay = false; ///< The motor leaves it alone until then.
        float newStateDelay = 0;
        std::string newStateName;
        bool playCustomSound = false; ///< For steps without feet.
        Asset<SoundClip> customSound;
    };

    /// A surface, known by a marker's name or by a terrain's texture.
    struct footStepsLayer {
        std::string Name;
        List<Asset<SoundClip>> poolSounds;
        bool checkSurfaceSystem = true;
        std::string terrainTextureName;
        bool checkTerrain = false;
        int terrainTextureIndex = 0;
        bool randomPool = false;
        int poolIndex = 0;
        bool useFootPrints = false;
        Ref<SceneObject> rightFootPrint;
        Ref<SceneObject> leftFootPrint;
        bool useFootParticles = false;
        Ref<SceneObject> footParticles;
    };

    bool soundsEnabled = false; ///< Prints, dust and noise depend on it too.
    Vec2 feetVolumeRange{0.8f, 1.2f};
    bool useFootStepStateList = false;
    std::string currentFootStepStateName;
    LayerMask noiseDetectionLayer;
    bool showNoiseDetectionGizmo = false;
    List<Shared<footStepState>> footStepStateList;
    std::string defaultSurfaceName = "Concrete";
    List<Shared<footStepsLayer>> footSteps;
    footStepType typeOfFootStep = footStepType::triggers;
    LayerMask layer; ///< The ground.

    Ref<SceneObject> leftFoot;
    Ref<SceneObject> rightFoot;
    Ref<playerController> playerManager;
    Ref<footStep> leftFootStep;
    Ref<footStep> rightFootStep;
    Ref<Collider> leftFootCollider;
    Ref<Collider> rightFootCollider;
    Ref<SoundSource> cameraAudioSource; ///< Plays the steps without feet.

    Shared<footStepState> currentFootStepState;
    std::string currentSurfaceName;
    int surfaceIndex = -1; ///< The terrain's texture underfoot; -1 off terrain.
    Asset<SoundClip> currentSoundEffect;
    float lastFootstepTime = 0;
    bool usingAnimator = true;
    bool delayToNewStateActive = false;
    List<Ref<SceneObject>> footPrints; ///< Oldest first.

    void setFootStepState(std::string stateName);
    bool isDelayToNewStateActive() const { return delayToNewStateActive; }
    void setNewFootStepStateAfterDelay(std::string newState, float delayAmount);
    void stopSetNewFootStepStateAfterDelayRoutine();

    /// Whether animation moves the feet.
    void changeFootStespType(bool state);
    /// Switches the feet's colliders.
    void enableOrDisableFootSteps(bool state);
    void enableOrDisableFootStepsComponents(bool state);
    void enableOrDisableFootStepsWithDelay(bool state, float delayAmount);
    void setLeftFootStep(Ref<SceneObject> foot) { leftFoot = foot; }
    void setRightFootStep(Ref<SceneObject> foot) { rightFoot = foot; }

    /// Makes a step's print, dust and noise, and gives its clip. An unknown surface gives none of them.
    Asset<SoundClip> getSound(Vec3 position, Ref<SceneObject> ground, footStep::footType footSide);

    void onStart() override;
    void onFrame() override;

private:
    static constexpr float groundRayLift = 0.1f; ///< Rays start this far above the feet.

    List<Ref<footStep>> feet() const;
    void applyState(const std::string& stateName);
    Sequence changeStateLater(std::string newState, float delay);
    void stepWithoutFeet();
    void identifySurface(Vec3 position, Ref<SceneObject> ground);
    bool isUnderfoot(const footStepsLayer& surface) const;

    void placeFootPrint(const footStepsLayer& surface, footStep::footType footSide);
    void keepFootPrint(Ref<SceneObject> print);
    void removeOldFootPrints();
    void createParticles(const footStepsLayer& surface, footStep::footType footSide);
    void sendNoise(Vec3 position);

    Ref<SceneObject> currentSurface;
    Ref<Transform> footPrintsParent;
    Ref<noiseMeshSystem> noiseMeshManager;
    float destroyFootPrintsTimer = 0;
    bool usingCenterSideToLeft = false; ///< Of the last print placed without feet.
    SequenceHandle stateChange;
};

} // namespace game
