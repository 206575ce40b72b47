#pragma once

#include "game.h"

namespace platform {
class Collider;
class ParticleEmitter;
class Slider;
} // namespace platform

namespace game {

class characterDamageReceiver;
class damageInScreen;
class decalManager;
class healthBarManagementSystem;
class playerController;
class ragdollActivator;

/// The hit points of a character, or of anything else that can be damaged. Others learn of damage and death through
/// its event lists and messages.
class health : public Component {
public:
    /// A hit counts for the spot that is nearest to it.
    struct weakSpot {
        std::string name;
        Ref<Transform> spotTransform;
        float damageMultiplier = 0; ///< Also the seconds by which a sedative works sooner here.
        bool killedWithOneShoot = false;
        bool needMinValueToBeKilled = false;
        float minValueToBeKilled = 0;
        Color weakSpotColor = Color::clear;
        bool sendFunctionWhenDamage = false;
        bool sendFunctionWhenDie = false;
        EventList damageFunction;
        bool useHealthAmountOnSpot = false;
        float healhtAmountOnSpot = 0;
        bool killCharacterOnEmtpyHealthAmountOnSpot = false;
        EventList eventOnEmtpyHealthAmountOnSpot;
        bool healthAmountOnSpotEmtpy = false;
    };

    /// The bar that floats over a character without a `healthSlider` of its own.
    struct enemySettings {
        bool useHealthSlider = true;
        Ref<SceneObject> enemyHealthSlider;
        Vec3 sliderOffset = Vec3::up;
        bool useRaycastToCheckVisible = false;
        LayerMask layer; ///< What the scorch mark lies on.
        std::string enemyName;
        std::string allyName;
        Color enemySliderColor = Color::red;
        Color allySliderColor = Color::green;
        Color nameTextColor = Color::black;
    };

    struct advancedSettingsClass {
        bool notHuman = false; ///< The receivers on the spots carry the multipliers, so they are not applied again.
        bool useWeakSpots = false;
        List<Shared<weakSpot>> weakSpots;
        bool useHealthAmountOnSpotEnabled = true;
        bool haveRagdoll = false;
        bool allowPushCharacterOnExplosions = true;
        bool activateRagdollOnDamageReceived = true;
        float minDamageToEnableRagdoll = 0;
        bool ragdollCanReceiveDamageOnImpact = false;
        EventList ragdollEvent; ///< For a hit of at least `minDamageToEnableRagdoll` that does not kill.
        bool showGizmo = false;
        Color gizmoLabelColor = Color::clear;
        float alphaColor = 0;
        float gizmoRadius = 0;
    };

    struct damageFunctionInfo {
        std::string Name;
        EventList damageFunctionCall;
        float damageRecived = 0; ///< The event is for hits of at most this much.
    };

    // Amounts.

    float healthAmount = 100; ///< Its value at the start is also the maximum.
    float maxhealthAmount = 0;
    float auxHealthAmount = 0; ///< With what pickups have reserved.
    bool regenerateHealth = false;
    bool constantRegenerate = false;
    float regenerateSpeed = 0;  ///< A second, when constant.
    float regenerateTime = 0;   ///< Seconds after the last damage; otherwise also between steps.
    float regenerateAmount = 0; ///< A step.

    /// Heals.
    void getHealth(float amount);
    float getCurrentHealthAmount() const { return healthAmount; }
    float getMaxHealthAmount() const { return maxhealthAmount; }
    float getAuxHealthAmount() const { return auxHealthAmount; }
    void addAuxHealthAmount(float amount) { auxHealthAmount += amount; }
    float getHealthAmountToLimit() const { return maxhealthAmount - auxHealthAmount; }

    // Damage.

    bool invincible = false;
    bool receiveDamageEvenDead = false; ///< Only weak spots notice such damage.
    advancedSettingsClass advancedSettings;
    Ref<SceneObject> damageTemplate; ///< Particles that play at each hit.
    EventList damageFunctionCall;
    std::string damageFunction; ///< A message for its own object, with the attacker.
    bool useExtraDamageFunctions = false;
    float delayInDamageFunctions = 0;
    List<damageFunctionInfo> extraDamageFunctionList;
    Ref<playerController> playerControllerManager;
    Ref<damageInScreen> damageInScreenManager;
    List<Ref<characterDamageReceiver>> damageReceiverList;
    List<Ref<SceneObject>> projectilesReceived; ///< They do not hurt again until 0.3 s after the last damage.
    float lastDamageTime = 0;

    void setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> attacker,
                   Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot);
    /// This, `damageSpot` and `killByButton` count the character as its own projectile.
    void takeHealth(float damageAmount) { hurtSelf(damageAmount, false); }
    void takeConstantDamage(float damageAmount) { hurtSelf(damageAmount, true); }
    void damageSpot(int elementIndex, float damageAmount);
    void setInvincibleState(bool state) { invincible = state; }
    /// -1 when no spot has a place.
    int getClosesWeakSpotIndex(Vec3 collisionPosition) const;
    /// Replaces the one that is running. Times are seconds.
    void setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                      float damageOverTimeAmount, float damageOverTimeRate, bool damageOverTimeToDeath);
    void stopDamageOverTime() { damageOverTimeRoutine.stop(); }

    // Death.

    bool dead = false;
    Ref<SceneObject> scorchMarkTemplate; ///< A child, hidden until it is laid on the ground at death.
    EventList deadFuncionCall;
    std::string deadFuncion; ///< A message with the place of the killing hit, sent after "deathDirection".
    bool useExtraDeadFunctions = false;
    float delayInExtraDeadFunctions = 0;
    EventList extraDeadFunctionCall;
    EventList resurrectFunctionCall;

    bool isDead() const { return dead; }
    void killByButton() { takeHealth(healthAmount); }
    void killCharacter() { killByButton(); }
    void killCharacter(Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> attacker, Ref<SceneObject> projectile,
                       bool damageConstant);
    void callExtraDeadFunctions();
    void resurrect();

    // The ragdoll and sedation.

    Ref<ragdollActivator> ragdollManager;
    bool canBeSedated = true;
    bool awakeOnDamageIfSedated = false;
    bool useEventOnSedate = false;
    EventList sedateStartEvent;
    EventList sedateEndEvent;
    bool sedateActive = false;
    bool sedateUntilReceiveDamageState = false;
    float currentSedateDuration = 0; ///< 0 when it lasts until damage.

    void sedateCharacter(Vec3 position, float sedateDelay, bool useWeakSpotToReduceDelay, bool sedateUntilReceiveDamage,
                         float sedateDuration);
    /// For the ragdoll, which runs the sedation.
    void setSedateState(bool state);
    float getCurrentSedateDuration() const { return currentSedateDuration; }
    void setImpactReceivedInfo(Vec3 impactVelocity, Ref<Collider> impactCollider);
    bool canRagdollReceiveDamageOnImpact() const { return advancedSettings.ragdollCanReceiveDamageOnImpact; }

    // The bar.

    Ref<Slider> healthSlider; ///< Gets the hit points as they are, so its maximum should match.
    enemySettings settings;
    std::string enemyTag = "enemy";
    std::string friendTag = "friend";
    std::string characterName;

    void updateSlider(float value);
    void removeHealthSlider();
    void setSliderVisibleState(bool state);
    void setSliderVisibleStateForPlayer(Ref<SceneObject> player, bool state);
    void setSliderInfo(const std::string& name, Color color);
    /// Shows an enemy's bar as an ally's.
    void hacked() { setSliderInfo(settings.allyName, Color::green); }
    std::string getCharacterName() const { return characterName; }

    // What others aim at, scan and hit.

    Ref<Transform> placeToShoot;
    bool placeToShootActive = true;
    bool showWeakSpotsInScannerMode = false;
    Ref<SceneObject> weakSpotMesh;
    float weakSpotMeshAlphaValue = 0;
    int impactDecalIndex = 0; ///< Its surface in the scene's impact table.

    Ref<Transform> getPlaceToShoot() const { return placeToShoot; }
    /// True lowers it by a metre, for a crouch.
    void changePlaceToShootPosition(bool state);
    int getDecalImpactIndex() const { return impactDecalIndex; }
    void checkIfEnabledStateCanChange(bool state);

    // Authoring.

    List<Ref<characterDamageReceiver>> customDamageReceiverList;
    bool useImpactSurface = false;
    bool getImpactListEveryFrame = false;
    List<std::string> impactDecalList;

    void setHumanoidWeaKSpots();
    void addWeakSpot(Ref<Transform> spotTransform, const std::string& spotName, float damageMultiplier,
                     bool killedInOneShot);
    void addDamageReceiversToRagdoll();
    void removeDamageReceiversFromRagdoll();
    void getImpactListInfo();
    /// Also colours the spots and, when `notHuman`, hands their multipliers to their receivers.
    void drawGizmos();

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(health);

    void registerHealthBar();
    bool hasHubBar() const { return hasHealthSlider && healthBarManager; }
    void claimBodyParts();
    void addScannerMesh(Ref<Transform> bodyPart);
    void regenerate();

    void hurtSelf(float amount, bool damageConstant);
    bool acceptsHit(Ref<SceneObject> projectile, bool damageConstant);
    float damageOnSpot(Shared<weakSpot> spot, float amount);
    void announceDamage(float applied, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> attacker);
    void reactToWound(float applied);
    void die(Vec3 fromDirection, Vec3 damagePos);
    void layScorchMark();
    Sequence raiseExtraDeadFunctions();

    Ref<ParticleEmitter> damageEffect;
    Ref<decalManager> impactDecalManager;
    Ref<healthBarManagementSystem> healthBarManager;
    bool hasHealthSlider = false;
    int currentID = 0; ///< Of its bar in the hub.
    Vec3 originalPlaceToShootPosition;
    SequenceHandle damageOverTimeRoutine;
};

} // namespace game
