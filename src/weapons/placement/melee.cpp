// A blow with the weapon: a swing to the melee marker, a hit test at its end, a wait, and the way back. It takes the
// one movement slot, so any other movement ends it.

#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

CONCERN(IKWeaponSystem, METHODS(walkOrMeleeAttackWeaponPosition, checkMeleeAttackDamage, checkMeleeAttackShakeInfo,
                                isMeleeAtacking));

namespace {

constexpr float vehicleMassShare = 0.25f; // Vehicles are pushed as if a quarter as heavy.
constexpr float particlesOffMetres = 0.1f;

} // namespace

void IKWeaponSystem::walkOrMeleeAttackWeaponPosition() {
    if (meleeAtacking || !currentWeapon) return;
    if (!thirdPersonWeaponInfo->useMeleeAttack && !firstPersonWeaponInfo->useMeleeAttack) return;
    const bool firstPerson = firstPersonActive();
    if (firstPerson && weaponsManager->isAimingWeapons()) return;
    if (!firstPerson && surfaceDetected) return;
    const IKWeaponInfo& view = viewInfo(firstPerson);
    if (!view.useMeleeAttack) return;

    // A weapon that rests in the hand without arm IK leaves the hand for the swing.
    if (!firstPerson && thirdPersonWeaponInfo->deactivateIKIfNotAiming) takeWeaponFromHand();
    meleeAtacking = true;
    surfaceDetected = false;
    checkCursorState(firstPerson);
    weaponInRunPosition = false;

    currentMeleeAttackPositionTransform = layout(firstPerson, [](auto& l) { return l.meleeAttackPosition; });
    aimAt(currentMeleeAttackPositionTransform);
    const float speed = view.meleeAttackStartMovementSpeed;
    const float delay = view.meleeAttackEndDelay;
    checkMeleeAttackShakeInfo();
    stopWeaponMovement();
    restart(weaponMovement, weaponStartMeleeAttack(speed, delay));
}

Sequence IKWeaponSystem::weaponStartMeleeAttack(float movementSpeed, float delayEndMeleeAttack) {
    co_await moveWeaponToPositionRoutine(movementSpeed);
    checkMeleeAttackDamage();
    co_await seconds(delayEndMeleeAttack);

    const bool firstPerson = firstPersonActive();
    if (!firstPerson && thirdPersonWeaponInfo->deactivateIKIfNotAiming && !aiming) {
        // Straight back into the hand, without a return movement.
        giveWeaponToHand();
        meleeAtacking = false;
        co_return;
    }
    Ref<Transform> back;
    if (firstPerson)
        back = carryPose(true);
    else if (weaponsManager->aimingInThirdPerson)
        back = layout(false, [](auto& l) { return l.aimPosition; });
    else
        back = layout(false, [](auto& l) { return l.walkPosition; });
    aimAt(back);
    co_await moveWeaponToPositionRoutine(viewInfo(firstPerson).meleeAttackEndMovementSpeed);
    meleeAtacking = false;
}

void IKWeaponSystem::checkMeleeAttackDamage() {
    const bool firstPerson = firstPersonActive();
    const IKWeaponInfo& view = viewInfo(firstPerson);
    const Ref<Transform> origin =
        firstPerson ? weaponsManager->getMainCameraTransform() : view.meleeAttackRaycastPosition;
    const Vec3 forward = origin->forward();
    hit = Physics::castRay(origin->position(), forward, view.meleeAttackRaycastDistance, layer);
    if (!hit) {
        if (view.useMeleeAttackSound) weaponSystemManager->playSound(view.meleeAttackAirSound);
        return;
    }

    // The weapon itself is the projectile, so a character with several colliders in the sphere is hurt once.
    for (const Ref<Collider>& collider : Physics::overlapSphere(hit.point, view.meleeAttackRaycastRadius, layer)) {
        const Ref<SceneObject> target = collider->object;
        applyDamage::checkHealth(object, target, view.meleeAttackDamageAmount, forward, hit.point, player, false,
                                 true);
        if (view.applyMeleeAtackForce) pushAway(target, forward, view);
    }
    if (view.useMeleeAttackSound) weaponSystemManager->playSound(view.meleeAttackSurfaceSound);
    if (view.useMeleeAttackParticles)
        clone(view.meleeAttackParticles, hit.point + hit.normal * particlesOffMetres, Quat::look(hit.normal));
}

void IKWeaponSystem::pushAway(Ref<SceneObject> target, Vec3 forward, const IKWeaponInfo& view) {
    const Ref<RigidBody> body = applyDamage::applyForce(target);
    if (!body) return;
    if (!applyDamage::isVehicle(target)) {
        body->addForce(forward * view.meleeAttackForceAmount * body->mass(), view.meleeAttackForceMode);
    } else if (view.meleeAttackApplyForceToVehicles) {
        body->addForce(forward * view.meleAttackForceToVehicles * (body->mass() * vehicleMassShare),
                       view.meleeAttackForceMode);
    }
}

void IKWeaponSystem::checkMeleeAttackShakeInfo() { weaponSystemManager->checkMeleeAttackShakeInfo(); }

} // namespace game
