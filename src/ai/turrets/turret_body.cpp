#include "ai/turrets/ai_turret.h"
#include "ai/turrets/manage_ai_target.h"
#include "damage/props/debris.h"
#include "hud/damage_in_screen.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "movement/remote/override_input_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

// What the turret's body does by itself: levelling, landing upright after being carried, breaking apart, and being
// steered by the player.

namespace game {

namespace {

/// Rates of the levelling and landing turns: a whole turn takes a third of a second.
constexpr float turnRate = 3;
/// Metres below the turret within which a dropped one finds the ground.
constexpr float groundReach = 1.2f;
/// Metres above the ground at which it stands.
constexpr float standingHeight = 0.5f;
/// The blast that throws the pieces of a destroyed turret.
constexpr float blastForce = 500;
constexpr float blastRadius = 50;
constexpr float blastLift = 3;
/// Seconds after its weapons came out before remote fire is taken.
constexpr float fireDelayAfterDeploy = 0.6f;

/// Degrees from -180 to 180, as a pitch up reads.
float signedDegrees(float degrees) { return std::remainder(degrees, 360.0f); }

} // namespace

// Carried and dropped.

/// Grabbing tags what it holds "Untagged": held, the turret keeps upright; let go, it looks for the ground.
void AITurret::checkCarried() {
    const bool carried = object->hasTag("Untagged");
    if (carried && !mainRigidbody->isKinematic() && !mainRigidbody->isRotationFrozen()) {
        mainRigidbody->setRotationFrozen(true);
        restart(levelling, rotateElement(object));
    } else if (!carried && mainRigidbody->isRotationFrozen()) {
        mainRigidbody->setRotationFrozen(false);
        kinematicActive = true;
    }
}

void AITurret::checkLanding() {
    if (!kinematicActive) return;
    const RayHit hit = Physics::castRay(object->position(), Vec3::down, groundReach, layerForGravity);
    if (!hit || hit.collider->isTrigger() || mainRigidbody->isKinematic() || object->get<artificialObjectGravity>())
        return;
    restart(landing, rotateToSurface(hit.point, hit.normal));
}

Sequence AITurret::rotateElement(Ref<Transform> part) {
    const Quat from = part->localRotation();
    Quat goal = Quat::look(cross(part->right(), Vec3::up), Vec3::up);
    goal.y = 0;
    goal = goal.normalized();
    for (float t = 0; t < 1;) {
        t += Clock::frameTime() * turnRate * speedMultiplier;
        part->setLocalRotation(slerp(from, goal, t));
        co_await nextFrame();
    }
}

/// It ends upright on the surface, a little above the point hit, and back on the default layer.
Sequence AITurret::rotateToSurface(Vec3 point, Vec3 normal) {
    kinematicActive = false;
    mainRigidbody->setUseGravity(true);
    mainRigidbody->setKinematic(true);
    const Quat goal = Quat::look(cross(object->right(), normal), normal);
    for (float t = 0; t < 1;) {
        t += Clock::frameTime() * turnRate;
        object->setRotation(slerp(object->rotation(), goal, t));
        object->setPosition(moveToward(object->position(), point + object->up() * standingHeight, t));
        co_await nextFrame();
    }
    object->setLayer(defaultLayer);
}

// Destroyed.

void AITurret::death(Vec3 position) {
    audioSource->loop = false;
    dead = true;
    setBeam(false);
    breakApart(position);
}

/// Every drawn part flies off and fades, but the scanner's and the damage numbers'; other parts only stop colliding.
void AITurret::breakApart(Vec3 position) {
    const int scannerLayer = layerNamed("Scanner");
    const auto display = object->get<damageInScreen>();
    const Ref<SceneObject> numbers = display ? display->numbersParent : nullptr;
    for (const Ref<SceneObject>& part : object->subtree(Search::includeHidden)) {
        const auto renderer = part->get<Renderer>();
        if (!renderer || part->layer() == scannerLayer || (numbers && part->isInside(numbers))) {
            if (const auto collider = part->get<Collider>()) collider->setEnabled(false);
            continue;
        }
        rendererParts.add(renderer);
        for (const Asset<Material>& material : renderer->ownMaterials())
            material->shader = transparent == Shader::none ? Shader::seeThrough : transparent;
        if (part != object) part->setParent(object);
        part->setLayer(ignoreRaycastLayer);
        const auto body = part->getOrAdd<RigidBody>();
        part->add<BoxCollider>();
        body->addExplosionForce(blastForce, position, blastRadius, blastLift);
    }
}

void AITurret::fadePieces() {
    for (const Ref<Renderer>& piece : rendererParts) {
        const List<Asset<Material>> materials = piece->ownMaterials();
        debris::fade(materials);
        if (materials.any(debris::hasFaded)) {
            destroy(object);
            return;
        }
    }
}

// Remote control.

void AITurret::overrideTurretControlState(bool state) {
    controlOverriden = state;
    turretAI->pauseAI(state);
    if (state) {
        // A pitch read as 350 is an aim ten degrees up, not the lowest one.
        const Vec3 angles = rayCastPosition->eulerAngles();
        currentLookAngle = Vec2{signedDegrees(angles.y), signedDegrees(angles.x)};
        currentRotationSpeed = overrideRotationSpeed;
        return;
    }
    currentLookAngle = Vec2{};
    shootingWeapons = false;
    currentRotationSpeed = orignalRotationSpeed;
    restart(levelling, rotateElement(head));
}

void AITurret::steerByPlayer() {
    if (shootingWeapons) {
        const RayHit hit = Physics::castRay(rayCastPosition->position(), rayCastPosition->forward(), infinity, layer);
        shootWeapon(hit ? hit.object : nullptr, overridePositionToLook, false);
    }
    const Vec2 axis = overrideInput->getCustomMovementAxis("keys");
    currentLookAngle.x += axis.x * inputRotationSpeed;
    currentLookAngle.y = clamp(currentLookAngle.y - axis.y * inputRotationSpeed, rangeAngleX.x, rangeAngleX.y);
    const Quat aim =
        Quat::angleAxis(currentLookAngle.x, Vec3::up) * Quat::angleAxis(currentLookAngle.y, Vec3::right);
    rayCastPosition->setRotation(
        slerp(rayCastPosition->rotation(), aim, Clock::frameTime() * raycastPositionRotationSpeed));
    lootAtTurretTarget(overridePositionToLook);
}

void AITurret::inputSetShootState(bool state) {
    if (weaponsActive && Clock::now() > lastTimeWeaponsActivated + fireDelayAfterDeploy) shootingWeapons = state;
}

void AITurret::inputSetWeaponsState() {
    enableOrDisableWeapons(!weaponsActive);
    if (weaponsActive) lastTimeWeaponsActivated = Clock::now();
}

void AITurret::inputSetNextOrPreviousWeapon(bool next) {
    if (next)
        chooseNextWeapon();
    else
        choosePreviousWeapon();
}

} // namespace game
