#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class LineRenderer;
}

namespace game {

/// The runner's rope. It throws a hook along the view and, where that holds, pulls the player straight to it.
class GrapplingHook : public Component {
public:
    bool Hitted = false;           ///< The aim ray met something that holds.
    bool CanChangeAnimator = true; ///< False while the throw plays: nobody else may swap the controller then.
    Ref<SceneObject> MyNewBackCam; ///< Shown during the pull.
    Ref<SceneObject> MyCamera;
    Ref<SceneObject> HookedObject;
    Ref<SceneObject> HookHolder;
    Ref<SceneObject> Hook;       ///< Carries the rope's line renderer.
    float HookTravelSpeed = 0;   ///< Metres a second.
    float PlayerTravelSpeed = 0; ///< Metres a second.
    bool Fired = false;          ///< The direct throw flies.
    bool hooked = false;
    float MaxDistance = 0;

    // For sounds and effects.

    EventList onThrown;
    EventList onHooked;
    Event<Vec3> onArrived; ///< With the normal of the wall reached; straight up for anything else.
    EventList onMissed;

    /// `ButtonPressTest`, while the player is free to throw.
    void inputThrow();
    /// The same for the mouse button and the trigger, which punch instead in close combat.
    void inputShoot();
    /// Not while something else has the body or the view.
    bool acceptsInput() const;

    /// Throws at once. Holds only on walls.
    void HookButtonPressed();
    /// Turns toward the aim point and throws when the clip lets go. Holds on walls and on "HookAble".
    void ButtonPressTest();
    /// The throw clip's event.
    void ThrowRopeAnimationTrigger();
    void ReturnHook();
    /// Holds on `held`, if the hook is in flight.
    void catchOn(Ref<SceneObject> held);

    /// What a throw would be aimed at now, however far.
    RayHit castAimRay() const;
    /// The hit, or after a miss the end of the rope's reach.
    Vec3 aimPoint(const RayHit& aim) const;
    /// Whether `ButtonPressTest` would hold there.
    bool wouldHold(const RayHit& aim) const;
    bool isInUse() const { return OncePressed || Fired || hooked; }
    float distanceLeft() const { return distance(object->position(), target); }

    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    LISTS_PRIVATE(GrapplingHook);

    bool isOnWall() const;
    bool isFlying() const { return (ThrowRope_Bool || Fired) && !hooked; }
    void aim(const RayHit& hit, bool holds);
    void playThrow();
    void showRope();
    void drawRope();
    void faceTarget();
    void fly();
    void pull();
    void setPulled(bool state);

    bool RotatePlayer = false;
    bool OncePressed = false;
    bool ThrowRope_Bool = false; ///< The throw that waited for its clip flies.
    float CurrentDistance = 0;
    Vec3 target;
    Vec3 footing;        ///< What `onArrived` will tell.
    Quat pullRotation;   ///< Kept apart from the body's, which gravity tips back toward the wall that it left.
    bool pulled = false; ///< The body is kinematic and the back camera shown.
    Ref<LineRenderer> rope;
};

} // namespace game
