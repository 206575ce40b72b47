#pragma once

// Steps that the grab and the gravity gun take alike on the object that they hold.

#include "game.h"
#include "platform/physics/rigid_body.h"

namespace game {
class playerCamera;
class vehicleGravityControl;
} // namespace game

namespace game::grab {

/// When a throw switches on the object's impact noise.
struct NoiseRule {
    bool enabled = false;
    float minSpeed = 0; ///< Size of the throw's force from which it does.
};

/// Tagged as grabbable, a vehicle or a part of one, a part of a character so tagged, or a stand-in.
bool isGrabbable(Ref<SceneObject> candidate, const List<std::string>& ableToGrabTags);

/// The fixed hold point, made again when something destroyed it. With `fixed` it goes under the camera at the
/// object, and the hold's distance limit becomes the object's distance plus `holdDistance`, which then is 0; without,
/// the limit is `maxDistanceHeld`. Returns the limit.
float placeHoldPoint(Ref<Transform>& point, bool fixed, Ref<Transform> camera, Ref<SceneObject> held,
                     float& holdDistance, float maxDistanceHeld);

/// Where a hold is measured from: the camera, or in a side or top-down view the rig's look direction, from which
/// the object is held at no further distance (`holdDistance` becomes 0); the camera when the rig has none.
Ref<Transform> holdOrigin(Ref<playerCamera> rig, Ref<Transform> camera, float& holdDistance);

/// Brings the fixed hold point back to `holdDistance` ahead of the camera at `speed`. No speed, or no way to go,
/// gives no duration to divide by: the point is put there at once.
Sequence resetHoldPoint(Ref<Transform> point, Ref<Transform> camera, float holdDistance, float speed);

/// Whether `objectToGrab` is or belongs to a vehicle. `held` becomes the vehicle, or nothing when its body is
/// kinematic and it cannot be held; a held vehicle's down force pauses, and it is held farther by its extra grab
/// distance.
bool takeVehicle(Ref<SceneObject> objectToGrab, Ref<SceneObject>& held, Ref<vehicleGravityControl>& gravity,
                 float& holdDistance);
/// The living character that `objectToGrab` is a part of, or nothing.
Ref<SceneObject> livingCharacterOf(Ref<SceneObject> objectToGrab);
/// The object that `objectToGrab` stands in for, or itself.
Ref<SceneObject> standInTarget(Ref<SceneObject> objectToGrab);

/// What a hold changed on its object, kept by the holder in its own fields.
struct HeldLook {
    bool& tagLayerStored;
    const std::string& tag;
    int layer;
    FrozenAxes& constraints;
};

/// Gives the object back its tag, layer, gravity, breakability, rotation and opacity, and ends the AI's pause. A
/// `hinged` object keeps its rotation frozen. Returns the object's vehicle gravity, when it has one.
Ref<vehicleGravityControl> restoreHeldObject(Ref<SceneObject> held, HeldLook look, bool canBeBroken, bool hinged,
                                             bool transparency);

/// Tells the object's gravity, barrel, crate, pickup, grab events and socket that `holder` took it.
void tellOfGrab(Ref<SceneObject> held, Ref<SceneObject> holder, bool canBeBroken);
/// The same mechanisms, told that it is let go; the grab events and the socket come last, with `tellLast`.
void tellOfDrop(Ref<SceneObject> held, bool canBeBroken);
void tellLastOfDrop(Ref<SceneObject> held);

/// The body at the far end of a ragdoll's chain of joints. The walk stops at a joint with no body, or at one already
/// passed, so that a badly wired chain cannot run for ever.
Ref<SceneObject> ragdollRoot(Ref<SceneObject> part);

/// Pushes every body of the object and its active children that can be pushed, by `force` for each kilogram, and
/// switches on the object's impact noise when the push is strong enough.
void pushBodies(Ref<SceneObject> thrown, Vec3 direction, float force, ForceMode mode, NoiseRule noise);
void enableNoiseOnLaunch(Ref<SceneObject> thrown, float launchSpeed, NoiseRule noise);

/// A layer that the scene names but the project lacks is warned of, naming `field`, and the object keeps its own.
void setLayerNamed(Ref<SceneObject> target, const std::string& layerName, std::string_view field);

/// The normalised way from the object to where the camera looks along `layers`, or zero when it looks at nothing.
Vec3 throwDirection(Ref<Transform> camera, Ref<SceneObject> held, LayerMask layers);

} // namespace game::grab
