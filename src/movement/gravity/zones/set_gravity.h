#pragma once

#include "game.h"

namespace platform {
class ClipPlayer;
}

namespace game {

class artificialObjectGravity;
class gravitySystem;
class vehicleGravityControl;

/// A trigger that gives characters, vehicles and loose bodies a new gravity, or the regular one back.
class setGravity : public Component {
public:
    enum class triggerType { enter, exit, both };

    // Whom it takes, and when.

    bool useWithPlayer = false;
    bool useWithNPC = false;
    bool useWithVehicles = false;
    bool useWithAnyRigidbody = false;
    bool checkOnlyForArtificialGravitySystem = false;
    triggerType typeOfTrigger = triggerType::enter;

    // The way things fall: along the zone's up, unless one of these says otherwise.

    bool setRegularGravity = false;
    bool useCustomGravityDirection = false;
    Vec3 customGravityDirection;
    bool useCenterPoint = false;
    Ref<Transform> centerPoint; ///< The zone itself when empty.
    bool useCenterPointList = false;
    List<Ref<Transform>> centerPointList;
    bool useCenterIfPointListTooClose = true;

    // Characters.

    bool setGravityMode = true;
    bool changeGravityDirectionActive = false; ///< Turn on the spot, instead of being launched or set.
    bool rotateToSurfaceSmoothly = true;       ///< Launched rather than set.
    bool setCircumnavigateSurfaceState = false;
    bool circumnavigateSurfaceState = false;
    bool preservePlayerVelocity = true;
    bool storeSetGravityManager = true;
    bool setTargetParent = false;
    Ref<SceneObject> targetParent;

    // Loose bodies.

    bool useCenterPointForRigidbodies = false;
    bool useCenterPointListForRigidbodies = false;
    bool useInverseDirectionToCenterPoint = false;
    bool setRigidbodiesParent = false;
    List<Ref<artificialObjectGravity>> artificialObjectGravityList;

    bool useAnimation = true;
    std::string animationName = "arrowAnim";

    /// Applies the zone to the collider's object.
    void checkTriggerType(Ref<Collider> other, bool isEnter);
    Vec3 getGravityDirection(Vec3 objectPosition) const;
    void reverseGravityDirection();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool takesAsCharacter(Ref<SceneObject> candidate) const;
    void applyToCharacter(Ref<SceneObject> character, bool isEnter);
    void redirectCharacter(Ref<gravitySystem> gravity);
    void applyToVehicle(Ref<vehicleGravityControl> vehicle);
    void applyToBody(Ref<SceneObject> body);

    Ref<SceneObject> objectToChangeGravity;
    Ref<ClipPlayer> mainAnimation;
};

} // namespace game
