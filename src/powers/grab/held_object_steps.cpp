/*
 * Carries out the single steps of a hold on whatever object is passed in: test it, find what
 * should really be held, place the hold point, notify its components, then throw or restore it.
 * Nothing is remembered between calls; the holder's own fields come in by reference and some are
 * rewritten on the way, above all holdDistance. What takeVehicle and tellOfGrab switch off is
 * switched on again by restoreHeldObject, which calls tellOfDrop itself, so both ends of a hold
 * need the same canBeBroken.
 */
#include "powers/grab/held_object_steps.h"

#include "ai/noise/noise_system.h"
#include "camera/rig/player_camera.h"
#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "damage/props/explosive_barrel.h"
#include "damage/router/apply_damage.h"
#include "devices/sockets/object_to_place_system.h"
#include "hud/outline_object_system.h"
#include "inventory/chests/crate.h"
#include "inventory/pickups/pick_up_object.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/layers.h"
#include "powers/grab/grabbed_object_state.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game::grab {

namespace {

constexpr const char* fixedHoldName = "Fixed Grabed Tansform";
constexpr float resetCloseEnough = 0.01f; // m from the target at which the reset ends

} // namespace

bool isGrabbable(Ref<SceneObject> candidate, const List<std::string>& ableToGrabTags) {
    if (!candidate) return false;
    if (ableToGrabTags.contains(candidate->tag())) return true;
    if (candidate->get<vehicleDamageReceiver>() || candidate->get<vehicleHUDManager>()) return true;
    if (const auto receiver = candidate->get<characterDamageReceiver>())
        if (receiver->character && ableToGrabTags.contains(receiver->character->tag())) return true;
    return bool(candidate->get<grabObjectParent>());
}

float placeHoldPoint(Ref<Transform>& point, bool fixed, Ref<Transform> camera, Ref<SceneObject> held,
                     float& holdDistance, float maxDistanceHeld) {
    if (!point) point = createObject(fixedHoldName);
    if (!fixed) return maxDistanceHeld;
    point->setParent(camera);
    point->setPosition(held->position());
    point->setRotation(camera->rotation());
    // Must be computed before holdDistance is cleared. An object 6 m away with a holdDistance of 3
    // gets a limit of 9. The 6 m now lie in the point's own offset from the camera, so a
    // holdDistance of 0 keeps the object where it was grabbed.
    const float limit = distance(held->position(), camera->position()) + holdDistance;
    holdDistance = 0;
    return limit;
}

// holdDistance is cleared in these views even when the rig has no direction and the camera is
// returned. It is the caller's variable, and nothing here puts it back when the view changes.
Ref<Transform> holdOrigin(Ref<playerCamera> rig, Ref<Transform> camera, float& holdDistance) {
    Ref<Transform> origin;
    if (rig && rig->is2_5ViewActive()) {
        origin = rig->getCurrentLookDirection2_5d();
        holdDistance = 0;
    } else if (rig && rig->isTopdownViewEnabled()) {
        origin = rig->getCurrentLookDirectionTopDown();
        holdDistance = 0;
    }
    return origin ? origin : camera;
}

// The coroutine outlives the call that starts it, so it takes its parameters by value; references
// could dangle between frames.
Sequence resetHoldPoint(Ref<Transform> point, Ref<Transform> camera, float holdDistance, float speed) {
    if (!point || !camera) co_return;
    const Vec3 target{0, 0, holdDistance};
    const float way = distance(point->position(), camera->position() + Vec3(0, 0, holdDistance));
    const float duration = speed > 0 ? way / speed : 0;
    if (duration <= 0) {
        point->setLocalPosition(target);
        co_return;
    }
    float t = 0;
    float elapsed = 0;
    // The point is tested again after every suspended frame, because it can be destroyed in
    // between.
    while (point && t < 1 && point->localPosition() != target) {
        t += Clock::frameTime() / duration;
        // Each step starts from where the point is now while t keeps growing, so the gap closes
        // faster than on a straight run. With a duration of 1 s and frames of 0.1 s, 90% of it is
        // left, then 72%, then about 50%.
        point->setLocalPosition(lerp(point->localPosition(), target, t));
        elapsed += Clock::frameTime();
        if (distance(point->localPosition(), target) < resetCloseEnough || elapsed > duration) break;
        co_await nextFrame();
    }
}

bool takeVehicle(Ref<SceneObject> objectToGrab, Ref<SceneObject>& held, Ref<vehicleGravityControl>& gravity,
                 float& holdDistance) {
    held = applyDamage::getVehicle(objectToGrab);
    if (!held) return false;
    const Ref<RigidBody> body = held->get<RigidBody>();
    // True with an empty held means a vehicle that cannot be taken, so callers have to test held
    // as well as the result. This exit comes before holdDistance and the down force are touched,
    // which leaves nothing to undo.
    if (body && body->isKinematic()) {
        held = nullptr;
        return true;
    }
    holdDistance += held->get<vehicleHUDManager>()->extraGrabDistance;
    gravity = held->get<vehicleGravityControl>();
    if (gravity) gravity->pauseDownForce(true);
    return true;
}

Ref<SceneObject> livingCharacterOf(Ref<SceneObject> objectToGrab) {
    const auto receiver = objectToGrab->get<characterDamageReceiver>();
    if (!receiver || !receiver->character) return nullptr;
    const Ref<health> healthOfCharacter = receiver->getHealthManager();
    // A character without a health manager counts as living.
    return healthOfCharacter && healthOfCharacter->isDead() ? nullptr : receiver->character;
}

Ref<SceneObject> standInTarget(Ref<SceneObject> objectToGrab) {
    const auto parent = objectToGrab->get<grabObjectParent>();
    return parent && parent->getObjectToGrab() ? parent->getObjectToGrab() : objectToGrab;
}

Ref<vehicleGravityControl> restoreHeldObject(Ref<SceneObject> held, HeldLook look, bool canBeBroken, bool hinged,
                                             bool transparency) {
    // The flag and the constraints belong to the holder and are cleared once used, so a second
    // call cannot put back a stale tag, layer or set of axes.
    if (look.tagLayerStored) {
        held->setTag(look.tag);
        held->setLayer(look.layer);
        look.tagLayerStored = false;
    }
    tellOfDrop(held, canBeBroken);
    const Ref<vehicleGravityControl> vehicleGravity = held->get<vehicleGravityControl>();
    if (const Ref<RigidBody> body = held->get<RigidBody>()) {
        // A vehicle with its own gravity control gets its down force back below instead of the
        // body's gravity.
        if (!vehicleGravity) body->setUseGravity(true);
        if (!hinged) {
            // Rotation is freed first and the saved axes are applied after it; the other way
            // round, the saved rotation axes would be freed again.
            body->setRotationFrozen(false);
            if (look.constraints != FrozenAxes::none) {
                body->setFrozen(look.constraints);
                look.constraints = FrozenAxes::none;
            }
        }
    }
    if (vehicleGravity) vehicleGravity->pauseDownForce(false);
    if (transparency)
        if (const auto outline = held->getInChildren<outlineObjectSystem>())
            outline->setTransparencyState(false, Shader::none, 0);
    // Needs the tag restored above; placed earlier, it would test the tag worn during the hold.
    if (held->tag() == "friend") held->send("dropCharacter", true);
    held->send("pauseAI", false);
    return vehicleGravity;
}

void tellOfGrab(Ref<SceneObject> held, Ref<SceneObject> holder, bool canBeBroken) {
    if (const auto gravity = held->get<artificialObjectGravity>()) gravity->active = false;
    const auto barrel = held->get<explosiveBarrel>();
    if (barrel) barrel->setExplosiveBarrelOwner(holder);
    // Breaking is disabled only for the length of the hold, and tellOfDrop enables it again only
    // when it gets the same false.
    if (!canBeBroken) {
        if (barrel) barrel->canExplodeState(false);
        if (const auto box = held->get<crate>()) box->crateCanBeBrokenState(false);
    }
    if (const auto pickup = held->get<pickUpObject>()) pickup->activateObjectTrigger();
    if (const auto events = held->get<grabObjectEventSystem>()) events->callEventOnGrab();
    if (const auto placeable = held->get<objectToPlaceSystem>()) placeable->setObjectInGrabbedState(true);
}

void tellOfDrop(Ref<SceneObject> held, bool canBeBroken) {
    if (const auto gravity = held->get<artificialObjectGravity>()) gravity->active = true;
    if (canBeBroken) return;
    if (const auto barrel = held->get<explosiveBarrel>()) barrel->canExplodeState(true);
    if (const auto box = held->get<crate>()) box->crateCanBeBrokenState(true);
}

void tellLastOfDrop(Ref<SceneObject> held) {
    if (const auto placeable = held->get<objectToPlaceSystem>()) placeable->setObjectInGrabbedState(false);
    if (const auto events = held->get<grabObjectEventSystem>()) events->callEventOnDrop();
}

Ref<SceneObject> ragdollRoot(Ref<SceneObject> part) {
    List<Ref<SceneObject>> passed{part};
    // For joints from hand to arm to spine, the walk returns the spine. In a ring of two bodies it
    // returns the second, since the first is already in the list.
    while (const auto joint = part->get<SwingTwistJoint>()) {
        const Ref<RigidBody> connected = joint->connectedBody();
        if (!connected || passed.contains(connected->object)) break;
        part = connected->object;
        passed.add(part);
    }
    return part;
}

void pushBodies(Ref<SceneObject> thrown, Vec3 direction, float force, ForceMode mode, NoiseRule noise) {
    for (const Ref<RigidBody>& body : thrown->getAllInChildren<RigidBody>()) {
        if (body->isKinematic() || !body->object->get<Collider>()) continue;
        // Scaling by mass gives light and heavy bodies the same acceleration when the mode is a
        // plain force. With a unit direction, 2 kg and a force of 10 give a push of 20, and that
        // 20 is compared with the noise threshold, body by body and not as a sum.
        const Vec3 push = direction * body->mass() * force;
        body->addForce(push, mode);
        enableNoiseOnLaunch(thrown, push.length(), noise);
    }
}

void enableNoiseOnLaunch(Ref<SceneObject> thrown, float launchSpeed, NoiseRule noise) {
    if (!noise.enabled || launchSpeed < noise.minSpeed || !thrown) return;
    if (const auto emitter = thrown->get<noiseSystem>()) emitter->setUseNoiseState(true);
}

void setLayerNamed(Ref<SceneObject> target, const std::string& layerName, std::string_view field) {
    // An empty name means that no layer change is wanted, so it passes without a warning.
    if (layerName.empty()) return;
    const int layerIndex = layerNamed(layerName);
    if (layerIndex >= 0) {
        target->setLayer(layerIndex);
        return;
    }
    logWarning(
        fmt::format("WARNING: the {} \"{}\" is no layer, so {} keeps its own", field, layerName, target->path()));
}

Vec3 throwDirection(Ref<Transform> camera, Ref<SceneObject> held, LayerMask layers) {
    if (!held) return {};
    const RayHit aimed = Physics::castRay(camera->position(), camera->forward(), infinity, layers);
    // Measured from the object and not from the camera, so that a throw heads for the point looked
    // at even when the object floats to one side.
    return aimed ? (aimed.point - held->position()).normalized() : Vec3{};
}

} // namespace game::grab
