#include "camera/rig/player_camera.h"
#include "damage/router/apply_damage.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "powers/lasers/beam_puzzle.h"

// The player's beam: it carries a caught emitter's beam along the view and, falling on a receiver of its colour or a
// cube that is not lit, hands the beam over to the emitter's connector.

namespace game {

COMPONENT(laserPlayer, BASE(laser),
          FIELDS((laserDamage, "hit points"), layer, hitSmoke, hitSparks, lasertype, (reflactionLimit, "", 0), player),
          STATE(inDirection, laserHitPosition, currentLaser, mainCameraTransform), CODE_ONLY(hit, ray, nPoints,
                                                                                             currentLaserRenderer),
          METHODS(removeLaserInfo, setColor, connectLasers));

namespace {

/// A beam that meets nothing is drawn this far, in metres.
constexpr float openBeamLength = 1000;
/// The smoke stands this far before the surface, in metres, so that the wall does not cut it.
constexpr float smokeLift = 0.02f;

} // namespace

void laserPlayer::onStart() {
    startSequence(laserAnimation());
    ++reflactionLimit;
    const Ref<SceneObject> rig = player->get<playerController>()->getPlayerCameraSceneObject();
    mainCameraTransform = rig->get<playerCamera>()->getCameraTransform();
}

void laserPlayer::onFrame() {
    if (lasertype == laserDevice::laserType::simple)
        drawStraight();
    else
        drawBouncing();
}

void laserPlayer::drawStraight() {
    animateLaser();
    hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), infinity, layer);
    lRenderer->points.clear();
    lRenderer->points.add(object->position());
    if (!hit) {
        object->setRotation(Quat::look(mainCameraTransform->forward(), object->up()));
        hideImpact();
        laserDistance = openBeamLength;
        lRenderer->points.add(object->position() + object->forward() * openBeamLength);
        return;
    }
    object->lookAt(hit.point);
    reachEnd(hit);
    laserDistance = hit.distance;
    showImpact(hit, hit.point - object->forward() * smokeLift);
    lRenderer->points.add(hit.point);
}

// Only a beam whose every segment meets something reaches an end that burns and connects.
void laserPlayer::drawBouncing() {
    reflactionLimit = std::max(1, reflactionLimit);
    ray = {mainCameraTransform->position(), mainCameraTransform->forward()};
    lRenderer->points.clear();
    lRenderer->points.add(object->position());
    for (int segment = 0; segment < reflactionLimit; segment++) {
        hit = Physics::castRay(ray, infinity, layer);
        if (!hit) {
            if (segment > 0) break;
            laserDistance = openBeamLength;
            object->setRotation(mainCameraTransform->rotation());
            hideImpact();
            lRenderer->points.add(object->position() + object->forward() * openBeamLength);
            break;
        }
        inDirection = reflect(ray.direction, hit.normal);
        ray = {hit.point, inDirection};
        lRenderer->points.add(hit.point);
        laserDistance = hit.distance;
        if (segment + 1 < reflactionLimit) continue;
        showImpact(hit, hit.point);
        reachEnd(hit);
    }
    nPoints = lRenderer->points.size();
}

void laserPlayer::reachEnd(const RayHit& end) {
    const Ref<SceneObject> touched = end.object;
    if (touched->get<laserReceiver>() || touched->get<refractionCube>()) connectLasers(touched);
    if (touched != player)
        applyDamage::checkHealth(object, touched, laserDamage, -object->forward(), end.point, player, true, true);
}

void laserPlayer::showImpact(const RayHit& at, Vec3 smokeAt) {
    if (hitSmoke) {
        hitSmoke->setActive(true);
        hitSmoke->setPose(smokeAt, Quat{});
    }
    if (hitSparks) {
        hitSparks->setActive(true);
        hitSparks->setPose(at.point, Quat::look(at.normal, object->up()));
    }
}

void laserPlayer::hideImpact() {
    if (hitSmoke) hitSmoke->setActive(false);
    if (hitSparks) hitSparks->setActive(false);
}

// The puzzle.

Color laserPlayer::beamColor() const { return mainRenderer->materialAt(0).getColor("_TintColor"); }

void laserPlayer::connectLasers(Ref<SceneObject> hitObject) {
    if (connectToPuzzle(object, beamColor(), hitObject, currentLaser, laserHitPosition)) currentLaser = nullptr;
}

void laserPlayer::setLaserInfo(laserDevice::laserType type, Ref<SceneObject> laser, Vec3 pos) {
    laserHitPosition = pos;
    currentLaser = laser;
    if (!currentLaserRenderer) currentLaserRenderer = laser->get<Renderer>();
    setColor();
    lasertype = type;
    if (type != laserDevice::laserType::simple) return;
    // Its own frame moves the start to the beam's position.
    lRenderer->points.clear();
    lRenderer->points.add(Vec3{});
    lRenderer->points.add(Vec3{});
}

void laserPlayer::setColor() {
    if (!currentLaserRenderer || !currentLaserRenderer->materialAt(0).has("_TintColor")) return;
    mainRenderer->ownMaterial()->setColor("_TintColor", currentLaserRenderer->materialAt(0).getColor("_TintColor"));
}

} // namespace game
