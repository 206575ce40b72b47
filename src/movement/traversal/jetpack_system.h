#pragma once

#include "game.h"
#include "movement/ik/limb_pose.h"

namespace platform {
class ClipPlayer;
class ParticleEmitter;
class Slider;
class Text;
} // namespace platform

namespace game {

class IKSystem;
class playerController;

/// The jetpack's model, flames and fuel. The motor does the flying.
class jetpackSystem : public Component {
public:
    using IKJetpackInfo = LimbPose;
    using IKGoalsJetpackPositions = LimbGoal;
    using IKHintsJetpackPositions = LimbHint;

    bool jetpackEnabled = false; ///< The character owns one.
    IKJetpackInfo IKInfo;
    List<Ref<ParticleEmitter>> thrustsParticles;
    Ref<SceneObject> jetpack;
    Ref<ClipPlayer> packAnimation;
    std::string animationName; ///< Played as the thrust starts, and backward as it stops.
    Ref<SceneObject> jetpackHUDInfo;
    Ref<Slider> jetpackSlider; ///< Its value is the fuel, and its maximum the tank.
    Ref<Text> fuelAmountText;
    float jetpackForce = 0;
    float jetpackAirSpeed = 0;
    float jetpackAirControl = 0;
    float jetpackFuelAmount = 0; ///< With 0 the bar is not shown and nothing is burnt.
    float jetpackFuelRate = 0;   ///< Burnt in a second.
    float regenerativeSpeed = 0; ///< Regained in a second...
    float timeToRegenerate = 0;  ///< ...from this long after the thrust stops.
    EventList eventOnStateEnabled;
    EventList eventOnStateDisabled;
    bool showGizmo = false;
    bool usedByAI = false;
    // Left empty, these are taken from the same object.
    Ref<playerController> playerManager;
    Ref<IKSystem> IKManager;

    bool jetPackEquiped = false;
    bool usingJetpack = false;

    /// Puts it on or takes it off.
    void enableOrDisableJetpack(bool state);
    void inputStartOrStopJetpack(bool state);
    void startOrStopJetpack(bool state);
    bool canUseJetpack() const;
    /// More than fits enlarges the tank.
    void getJetpackFuel(float amount);
    void enableOrDisableJetPackMesh(bool state);
    void changeThrustsParticlesState(bool state);

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void burn();
    void refill();
    void changeFuel(float amount);

    bool hudEnabled = false;
    float lastTimeUsed = 0; ///< 0 when no refill is due.
};

} // namespace game
