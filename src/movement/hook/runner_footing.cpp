#include "camera/rig/player_camera.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/physics/physics.h"

namespace game {

/// Helps the runner's gravity where its short rays find nothing: at the end of a pull, which may meet a wall at any
/// angle, and after a jump past a wall's edge, which would otherwise be a fall sideways across the whole city.
class RunnerFooting : public Component {
public:
    Ref<gravitySystem> gravity;
    float turnSpeed = 3.5f; ///< Turns a second.
    float viewPitch = 20;   ///< Degrees down toward the surface, after a pull.
    /// Metres a second. A jump over the top of a wall gets this fast only when it is well above the roof.
    float lostFallSpeed = 14;
    float lostDistance = 10; ///< A wall within this still catches the fall.

    void standOn(Vec3 normal);

    void onFrame() override;

private:
    bool isLost() const;
};

COMPONENT(RunnerFooting, FIELDS(gravity, turnSpeed, viewPitch, lostFallSpeed, lostDistance), METHODS(standOn));

void RunnerFooting::standOn(Vec3 normal) {
    // The view takes over from the upright camera of the pull. Tipped from there, forward is up the wall.
    playerCamera& view = *gravity->playerCameraManager;
    view.object->setRotation(Quat::look(object->forward().withY(0)));
    view.setLookAngleValue({0, viewPitch});
    view.pivotCameraTransform->setLocalEulerAngles({viewPitch, 0, 0});
    gravity->checkRotateToSurfaceWithoutParent(normal, turnSpeed);
}

void RunnerFooting::onFrame() {
    if (isLost()) gravity->checkRotateToSurfaceWithoutParent(gravity->getRegularGravity(), turnSpeed);
}

bool RunnerFooting::isLost() const {
    if (!gravity->recalculatingSurface || gravity->isCharacterRotatingToSurface()) return false;
    // Flights, zones and rooms mean their falls.
    if (gravity->powerActivated || gravity->getCurrentSetGravityManager() || gravity->isPlayerInsiderGravityRoom())
        return false;
    const Vec3 down = -gravity->getCurrentNormal();
    if (angleBetween(down, -gravity->getRegularGravity()) < 10) return false;
    if (dot(gravity->mainRigidbody->velocity(), down) < lostFallSpeed) return false;
    const RayHit below = Physics::castRay(object->position() - down, down, lostDistance, gravity->layer);
    return !below || !below.object->hasTag(gravity->tagForCircumnavigate);
}

} // namespace game
