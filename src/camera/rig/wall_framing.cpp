#include "camera/rig/player_camera.h"
#include "common/first_solid.h"
#include "platform/physics/physics.h"

namespace game {

/// On a wall the rig's own framing looks along it, out of the wall is the top of the picture, and across an alley the
/// far wall hangs there like a ceiling. This tips the view down toward the wall instead, so that the way up is up on
/// the screen with the character in the middle, as far as the room behind the character allows. On level ground it
/// gives back what it added. Angles are in degrees, lengths in metres.
class WallFraming : public Component {
public:
    Ref<playerCamera> rig;
    float wallPitch = 55;  ///< Toward the wall, with room enough behind.
    float leastReach = 2;  ///< Of the camera from the pivot; with less room it looks further along the wall.
    float turnSpeed = 90;  ///< Degrees a second.

    void onFrame() override;

private:
    float pitchWithRoom() const;
    void turnBy(float degrees);

    float added = 0;
};

COMPONENT(WallFraming, FIELDS(rig, wallPitch, leastReach, turnSpeed));

void WallFraming::onFrame() {
    constexpr float wallDegrees = 45;
    if (!rig->cameraCanBeUsed || rig->isFirstPersonActive() || !rig->isCameraTypeFree() || rig->zeroGravityModeOn)
        return;
    const float most = turnSpeed * Clock::frameTime();
    if (angleBetween(rig->object->up(), Vec3::up) < wallDegrees) return turnBy(-std::min(added, most));
    turnBy(std::clamp(pitchWithRoom() - rig->lookAngle.y, 0.f, most));
}

void WallFraming::turnBy(float degrees) {
    rig->lookAngle.y += degrees;
    added += degrees;
}

/// A camera pitched by p stands reach x sin(p) out from the wall; pulled in by a wall across, it stays this far out.
float WallFraming::pitchWithRoom() const {
    const Vec3 pivot = rig->pivotCameraTransform->position();
    const Vec3 out = rig->object->up();
    const RayHit across =
        firstSolid(Physics::castSphereAll(pivot, rig->maxCheckDist, out, leastReach, rig->settings.layer));
    const float room = across ? across.distance : leastReach;
    return std::min(wallPitch, std::asin(std::clamp(room / leastReach, 0.f, 1.f)) / degreesToRadians);
}

} // namespace game
