#pragma once

#include "game.h"
#include "level/units/direction.h"
#include "platform/animation/animator.h"

namespace game {

class PlayerCombat;

/// Sits on a unit's model, directly below the unit: drives its state machine and answers the events of its clips.
class UnitAnimator : public Component {
public:
    DIRECTION currentDirection = DIRECTION::Right;
    Ref<Animator> animator;
    bool isplayer = false;
    Ref<SceneObject> HitEffect;
    Ref<SceneObject> DefendEffect;
    Ref<SceneObject> DustEffectLand;
    Ref<SceneObject> DustEffectJump;
    Ref<SceneObject> Pos_For_Running_Kick; ///< On an enemy: where the fighter's dash at it ends.

    void SetAnimatorTrigger(const std::string& name) { animator->setTrigger(name); }
    void SetAnimatorBool(std::string_view name, bool value) { animator->setBool(name, value); }
    void SetAnimatorFloat(std::string_view name, float value) { animator->setFloat(name, value); }
    void SetDirection(DIRECTION direction) { currentDirection = direction; }
    /// Either of the two flinches.
    void flinch();

    /// A push of about 1/8 s that starts at this speed along the facing.
    void AddForce(float force);
    /// Blinks ever faster, then destroys the unit.
    Sequence FlickerRoutine(float delay);
    /// Moves the unit, in place of the model, by the model's root motion times `factor`.
    void passOnRootMotion(float factor);

    // Clip events.

    void Check4Hit();
    void Ready();
    void ShowHitEffect();
    void ShowDefendEffect();
    void ShowDustEffectLand();
    void ShowDustEffectJump();
    void PlaySFX(const std::string& name);
    void CamShake(float strength);
    void SpawnProjectile();
    void Enable_Cameras();
    void OFF_ScondCamera();
    void Disable_Cameras();
    void Allow_Attack();
    void Set_Enemy_Pose_For_Magic_Kick();
    void Reset_After_Magic_Kick();
    // The fighters wear no bat on the shoulder.
    void HideShoulder_BaseBallBat() {}
    void ShowShoulder_BaseBallBat() {}

    void onCreate() override;

private:
    Ref<SceneObject> unit() const { return object->parent(); }
    Ref<PlayerCombat> fighter() const;
    Sequence push(float force);
};

} // namespace game
