/*
 * Carries out what a unit's animations and combat code ask for: triggers, pushes, effects, sounds,
 * cameras and projectiles. Hits and readiness are passed on to PlayerCombat for the player and to
 * EnemyAI for other units, as decided once by isplayer. Pushes and the final flicker are sequences
 * that run on over several frames after the call returns. The camera and special-kick methods
 * mostly forward to the fighter found among the object's parents.
 */
#include "level/units/unit_animator.h"

#include "common/references.h"
#include "level/audio/global_audio_player.h"
#include "level/cameras/cam_shake.h"
#include "level/enemies/enemy_ai.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/props/math_utilities.h"
#include "level/units/effects.h"
#include "level/units/projectile.h"
#include "platform/physics/physics.h"

namespace game {

COMPONENT(UnitAnimator, FIELDS(animator, HitEffect, DefendEffect, DustEffectLand, DustEffectJump, Pos_For_Running_Kick),
          STATE(currentDirection, isplayer),
          METHODS(SetAnimatorTrigger, SetDirection, AddForce, Check4Hit, Ready, ShowHitEffect, ShowDefendEffect,
                  ShowDustEffectLand, ShowDustEffectJump, PlaySFX, CamShake, SpawnProjectile, Enable_Cameras,
                  OFF_ScondCamera, Disable_Cameras, Allow_Attack, Set_Enemy_Pose_For_Magic_Kick, Reset_After_Magic_Kick,
                  HideShoulder_BaseBallBat, ShowShoulder_BaseBallBat));

namespace {

constexpr Vec3 dustOffset{0, 0.13f, 0};
constexpr float pushesPerSecond = 8;
constexpr float flickerSeconds = 2;

/// Empty for a weapon that has none.
std::string projectileOf(const std::string& weaponName) {
    if (weaponName == "Knife") return "ProjectileKnife";
    if (weaponName == "Rock") return "ProjectileStone";
    if (weaponName == "Gun") return "ProjectileBullet";
    return {};
}

} // namespace

void UnitAnimator::onCreate() {
    fillFrom(object, animator);
    // Read once from the tag, so a later change of tag does not alter it. Without a unit it is
    // false.
    isplayer = unit() && unit()->hasTag("Player");
    currentDirection = DIRECTION::Right;
}

Ref<PlayerCombat> UnitAnimator::fighter() const { return object->getInParents<PlayerCombat>(); }

void UnitAnimator::flinch() { SetAnimatorTrigger(fmt::format("Hit{}", Random().index(1, 3))); }

void UnitAnimator::AddForce(float force) { startSequence(push(force)); }

Sequence UnitAnimator::push(float force) {
    // The side is fixed at the start, so a unit that turns during the push is still driven the old
    // way.
    const float side = signOf(currentDirection);
    const Ref<RigidBody> body = unit()->get<RigidBody>();
    // The push lasts an eighth of a second of physics time. With a step of 0.02 s, t grows by 0.16
    // a pass, which makes seven passes.
    for (float t = 0; t < 1; t += Clock::stepTime() * pushesPerSecond) {
        co_await nextStep();
        // The y and z speeds are set to 0 on each pass, so the push keeps the body on its line.
        body->setVelocity({side * MathUtilities::Sinerp(force, body->velocity().y, t), 0, 0});
        co_await nextFrame();
    }
}

Sequence UnitAnimator::FlickerRoutine(float delay) {
    co_await seconds(delay);
    // Collected after the delay, so that parts added or removed during the wait are accounted for.
    // A renderer can still vanish during the flicker, hence the check on each one.
    const List<Ref<Renderer>> renderers = object->getAllInChildren<Renderer>();
    const auto show = [&](bool shown) {
        for (const Ref<Renderer> renderer : renderers)
            if (renderer) renderer->setEnabled(shown);
    };
    for (float t = 0; t < 1 && !renderers.empty(); t += Clock::frameTime() / flickerSeconds) {
        // The sign of the sine switches the parts on and off, and its rate moves between 15 and 35
        // over the two seconds. A unit without renderers skips the loop and is destroyed right
        // after the delay.
        show(std::sin(MathUtilities::Coserp(15, 35, t) * Clock::now()) > 0);
        co_await nextFrame();
    }
    show(false);
    // This takes away the whole unit, not just the animated object, so it has to be the last step.
    destroy(unit());
}

void UnitAnimator::passOnRootMotion(float factor) {
    const Vec3 offset = object->localPosition();
    if (!animator->applyRootMotion || offset == Vec3::zero) return;
    // The offset is cleared as it is handed to the unit, or the next call would count it again. An
    // offset of 0.1 along x with a factor of 2 moves the unit by 0.2 and leaves the model at its
    // origin.
    object->setLocalPosition(Vec3::zero);
    unit()->moveBy(offset * factor);
}

void UnitAnimator::Check4Hit() {
    if (isplayer) {
        // Returning the call's empty result leaves the method here, so the warning below is
        // reached only when the component is not there.
        if (const auto combat = unit()->get<PlayerCombat>()) return combat->CheckForHit();
        logWarning(fmt::format("no player combat component found on sceneObject '{}'.", unit()->name()));
    } else {
        if (const auto enemy = unit()->get<EnemyAI>()) return enemy->CheckForHit();
        logWarning(fmt::format("no enemy AI component found on sceneObject '{}'.", unit()->name()));
    }
}

void UnitAnimator::Ready() {
    if (!isplayer) return unit()->get<EnemyAI>()->Ready();
    // During a grab combo the player's Ready is ignored, so the end of a single animation does not
    // make the fighter ready in the middle of it.
    if (unit()->get<UnitState>()->currentState != UNITSTATE::GRABCOMBO) fighter()->Ready();
}

void UnitAnimator::ShowHitEffect() { showEffect(HitEffect, object->position() + Vec3::up * 1.6f); }

void UnitAnimator::ShowDefendEffect() { showEffect(DefendEffect, object->position() + Vec3{0, 1.3f, 1.3f}); }

void UnitAnimator::ShowDustEffectLand() { showEffect(DustEffectLand, object->position() + dustOffset); }

void UnitAnimator::ShowDustEffectJump() { showEffect(DustEffectJump, object->position() + dustOffset); }

void UnitAnimator::PlaySFX(const std::string& name) {
    GlobalAudioPlayer::PlaySFXAtPosition(name, object->position() + Vec3::up);
}

void UnitAnimator::CamShake(float strength) { shakeMainCamera(strength); }

void UnitAnimator::SpawnProjectile() {
    if (!isplayer) return;
    const Ref<PlayerCombat> combat = fighter();
    const Shared<Weapon> weapon = combat->GetCurrentWeapon();
    const std::string name = weapon ? projectileOf(weapon->weaponName) : "";
    // The name is empty both for bare hands and for a weapon that fires nothing.
    if (name.empty()) return;

    const auto marker = combat->weaponBone->getInChildren<ProjectileSpawnPos>();
    // A marker inside the weapon bone gives the exact start. Without one the fighter's general
    // spawn position is used.
    const Vec3 start = (marker ? marker->object : combat->BulletSpawnPos)->position();
    const auto projectile = showEffect(loadNamedResource(name), start)->get<Projectile>();
    // Projectile::onStart turns the direction into speed and rotation, so it has to be set before
    // that runs.
    projectile->direction = combat->currentDirection;
    projectile->SetDamage(weapon->damageObject);
}

void UnitAnimator::Enable_Cameras() {
    fighter()->setButtonsPressable(false);
    fighter()->showCutCamera();
}

void UnitAnimator::OFF_ScondCamera() {
    const Ref<PlayerCombat> combat = fighter();
    // A fighter without a second camera is left as it is, buttons included. Otherwise this brings
    // back the main camera and lifts the button lock that Enable_Cameras set.
    if (!combat->SecondCamera) return;
    combat->Disable_Cameras();
    combat->MainCamera->setActive(true);
    combat->setButtonsPressable(true);
}

void UnitAnimator::Disable_Cameras() { fighter()->Disable_Cameras(); }

void UnitAnimator::Allow_Attack() { fighter()->CanAttack = fighter()->CanAttackNext = true; }

void UnitAnimator::Set_Enemy_Pose_For_Magic_Kick() {
    // Only the first enemy is posed, by the direction this unit faces. With no enemy nothing
    // happens.
    if (const Ref<EnemyAI> enemy = EnemyAI::first()) enemy->poseForMagicKick(currentDirection);
}

void UnitAnimator::Reset_After_Magic_Kick() { fighter()->endSpecialKick(); }

} // namespace game
