#include "camera/rig/player_camera.h"
#include "level/flow/switch.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/hook/grappling_hook.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"

namespace game {

/// Helps the runner's gravity where its short rays find nothing: at the end of a pull, which may meet a wall at any
/// angle, and after a jump past a wall's edge, which would otherwise be a fall sideways across the whole city.
class RunnerFooting : public Component {
public:
    Ref<gravitySystem> gravity;
    Ref<GrapplingHook> hook;
    float turnSpeed = 3.5f; ///< Turns a second.
    float viewPitch = 30;   ///< Degrees down toward the surface, after a pull.
    /// Metres a second. A jump over the top of a wall gets this fast only when it is well above the roof.
    float lostFallSpeed = 14;
    float lostDistance = 10; ///< A wall within this still catches the fall.

    void standOn(Vec3 normal);

    void onFrame() override;
    void onDisable() override {
        if (hook) hook->CanChangeAnimator = true;
    }

private:
    void levelView();
    Sequence landCrawling();
    Sequence lookAheadOnceUpright();
    bool isLost() const;

    SequenceHandle landing;
    SequenceHandle lookingAhead;
};

COMPONENT(RunnerFooting, FIELDS(gravity, hook, turnSpeed, viewPitch, lostFallSpeed, lostDistance), METHODS(standOn));

namespace {

bool isWall(Vec3 normal) { return angleBetween(normal, Vec3::up) > 45; }

} // namespace

void RunnerFooting::standOn(Vec3 normal) {
    levelView();
    gravity->checkRotateToSurfaceWithoutParent(normal, turnSpeed);
    if (isWall(normal)) restart(landing, landCrawling());
    restart(lookingAhead, lookAheadOnceUpright());
}

/// Puts the player's view upright behind the runner. Tipped from there, forward is up the wall.
void RunnerFooting::levelView() {
    playerCamera& view = *gravity->playerCameraManager;
    view.object->setRotation(Quat::look(object->forward().withY(0)));
    view.setLookAngleValue({0, viewPitch});
    view.pivotCameraTransform->setLocalEulerAngles({viewPitch, 0, 0});
}

/// The capsule loses touch with the wall as it turns, so the motor would stand the runner up first and crawl later.
Sequence RunnerFooting::landCrawling() {
    constexpr float settleSeconds = 0.25f;
    co_await seconds(0.4f / turnSpeed); // Any sooner, and the head would dip into the wall.
    if (hook->isInUse()) co_return;
    hook->CanChangeAnimator = false;
    object->get<Animator>()->setController(object->get<switch_>()->StickAnimator);
    co_await seconds(0.6f / turnSpeed + settleSeconds);
    hook->CanChangeAnimator = true;
}

/// The view that suits a crawl would show nothing but the roof, and the next building is above the horizon.
Sequence RunnerFooting::lookAheadOnceUpright() {
    constexpr float degreesPerSecond = 80;
    while (isWall(gravity->getCurrentRotatingNormal()))
        co_await nextFrame();
    const Ref<playerCamera> view = gravity->playerCameraManager;
    for (float left = viewPitch; left > 0 && view->lookAngle.y > 0 && !hook->isInUse();) {
        const float step = degreesPerSecond * Clock::frameTime();
        left -= step;
        view->lookAngle.y -= step;
        co_await nextFrame();
    }
}

void RunnerFooting::onFrame() {
    if (hook->hooked) levelView(); // The pull's camera glides into it.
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
