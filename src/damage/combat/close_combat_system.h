#pragma once

#include "game.h"

namespace platform {
class Animator;
class Collider;
class TrailRenderer;
} // namespace platform

namespace game {

class gravitySystem;
class hitCombat;
class menuPause;
class otherPowers;
class playerController;
class playerWeaponsManager;

/// Bare-hand combos of up to three punches or four kicks. The animator plays them, and triggers on the hands and feet
/// hurt what they touch meanwhile.
class closeCombatSystem : public Component {
public:
    enum class colliderPlace { leg, arm, both };

    struct combatLimbInfo {
        std::string name;
        float hitDamage = 0;
        Ref<SceneObject> limb;
        colliderPlace limbType = colliderPlace::leg;
        Ref<TrailRenderer> trail;
        Ref<hitCombat> hitCombatManager;
        Ref<Collider> trigger;
    };

    Ref<Animator> animator;
    Ref<playerController> playerControllerManager;
    Ref<gravitySystem> gravityManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<otherPowers> powersManager;
    Ref<menuPause> pauseManager;

    // The mode.

    bool combatSystemEnabled = false;
    bool currentPlayerMode = false;
    bool useEventsOnStateChange = false;
    EventList evenOnStateEnabled;
    EventList eventOnStateDisabled;
    bool combatCanBeUsed = false;

    void setCurrentPlayerMode(bool state);
    bool isCurrentPlayerMode() const { return currentPlayerMode; }
    bool canUseCombat() const;

    // Combos.

    List<combatLimbInfo> combatLimbList;
    int combatLayerIndex = 3; ///< Its idle state must have no clip: that is how the end of a blow is seen.
    std::string punchIDName = "Punch ID";
    std::string kickIDName = "Kick ID";
    int npunch = 0;
    int nkick = 0;
    float timerCombat = 0; ///< Seconds left of the combo.
    bool fighting = false;

    void inputPunch() { punch(); }
    void inputKick() { kick(); }
    void punch();
    void kick();
    void disableCombat();
    void enableOrDisableTriggers(bool state);
    /// Lets limbs hit, or stops them; with `trail`, their trails follow suit.
    void changeCollidersState(bool state, colliderPlace place, bool trail);

    // A computer character's attacks.

    bool controlledByAI = false;
    bool alwaysKicks = false;
    bool alwaysPunchs = false;
    bool makeFullCombos = false;         ///< Repeats the last kind of attack, without waiting.
    bool alternateKickAndPunchs = false; ///< Needs another setting to make the first attack.
    bool randomAttack = false;
    float minTimeBetweenAttacks = 0; ///< Seconds.

    void AIMeleeAttack();
    void startOverride() { overrideTurretControlState(true); }
    void stopOverride() { overrideTurretControlState(false); }
    void overrideTurretControlState(bool state) { controlledByAI = !state; }

    // Authoring.

    Ref<SceneObject> hitCombatTemplate;
    LayerMask layerMaskToDamage;
    float defaultArmHitDamage = 0;
    float defaultLegHitDamage = 0;
    float addForceMultiplier = 0;
    bool showGizmo = false;
    Color gizmoColor = Color::clear;
    Color gizmoLabelColor = Color::clear;
    float gizmoRadius = 0;

    void getCombatTemplates(Ref<SceneObject> limbTemplate) { hitCombatTemplate = limbTemplate; }
    /// Puts a `hitCombatTemplate` on each hand and foot.
    void assignBasicCombatTriggers();
    void addCombatPlace(const std::string& name, float hitDamage, Ref<SceneObject> limb, colliderPlace limbType,
                        Ref<TrailRenderer> trail);
    /// Hands the owner, layers, damage and force to every limb.
    void udpateHitCombatInfo();
    void removeLimbParts();
    void drawGizmos() const;

    void onFrame() override;

private:
    LISTS_PRIVATE(closeCombatSystem);

    void strike(colliderPlace place, int count, float firstBlowSeconds);
    void updateAnimator();
    void watchCombatLayer();
    void fadeTrails();

    float trailTimer = 0;        ///< Seconds left of the trails' fade.
    float currentAnimLenght = 0; ///< Of the blow being played.
    bool lastAttackKick = false;
    bool lastAttackPunch = false;
    float lastTimeAttack = 0;
};

} // namespace game
