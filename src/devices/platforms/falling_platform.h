#pragma once

#include "game.h"

namespace platform {
class RigidBody;
struct Contact;
} // namespace platform

namespace game {

/// A platform that falls when the player stands on it, at once or after a while, and floats back once it has lain
/// still long enough. Its body is kinematic while it is in place.
class fallingPlatform : public Component {
public:
    float movementSpeed = 0; ///< Of the return: metres a second, and the rotation's blend a second.
    bool fallInTouch = false;
    bool fallInTime = false;
    float fallDelay = 0; ///< Seconds the player stands on it before it falls.
    bool resetDelayInExit = false;
    float timeToBackInPosition = 0; ///< Seconds it lies nearly still before returning.
    float extraForceInFall = 0;     ///< A push down as it falls.

    bool inside = false;
    bool platformFallen = false;
    bool movePlatformToPosition = false;
    float timeOnPlatform = 0;
    float fallenTime = 0;
    Vec3 originalPosition; ///< World, before the first frame.
    Quat originalRotation;

    void onStart() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;
    void onContactExit(const Contact& contact) override;

private:
    LISTS_PRIVATE(fallingPlatform);

    void fall();
    Sequence returnToPosition();

    Ref<RigidBody> mainRigidbody;
    SequenceHandle returning;
};

} // namespace game
