#include "camera/rig/player_camera.h"
#include "platform/physics/physics.h"

namespace game {

/// On a wall the rig's own framing looks along it, out of the wall is the top of the picture, and across an alley the
/// far wall hangs there like a ceiling. On coming onto a wall this tips the view down toward it instead, so that the
/// way up is up on the screen with the character in the middle, as far as the room behind the character allows. On
/// level ground it gives back what it added. The player's own look ends either turn: from a wall, the rope is aimed
/// away from it. Angles are in degrees, lengths in metres.
class WallFraming : public Component {
public:
    Ref<playerCamera> rig;
    float wallPitch = 55; ///< Toward the wall, with room enough behind.
    float leastReach = 2; ///< Of the camera from the pivot; with less room it looks further along the wall.
    float turnSpeed = 90; ///< Degrees a second.

    void onFrame() override;

private:
    void arrive(bool wall);
    float pitchWithRoom() const;

    bool onWall = false;
    float toTurn = 0;
    float added = 0; ///< On this wall.
};
COMPONENT(WallFraming, FIELDS(rig, (wallPitch, "degrees", 0, 90), (leastReach, "m", 0), (turnSpeed, "degrees/s", 0)));

void WallFraming::onFrame() {
    constexpr float wallDegrees = 45;
    if (!rig->cameraCanBeUsed || rig->isFirstPersonActive() || !rig->isCameraTypeFree() || rig->zeroGravityModeOn)
        return;
    const bool wall = angleBetween(rig->object->up(), Vec3::up) > wallDegrees;
    if (wall != onWall) arrive(wall);
    if (rig->isCameraRotating()) toTurn = 0;
    const float most = turnSpeed * Clock::frameTime();
    const float turn = std::clamp(toTurn, -most, most);
    rig->lookAngle.y += turn;
    toTurn -= turn;
    if (onWall) added += turn;
}

void WallFraming::arrive(bool wall) {
    onWall = wall;
    toTurn = wall ? std::max(pitchWithRoom() - rig->lookAngle.y, 0.f) : -added;
    added = 0;
}

/// A camera pitched by p stands reach x sin(p) out from the wall; pulled in by a wall across, it stays this far out.
float WallFraming::pitchWithRoom() const {
    const Vec3 pivot = rig->pivotCameraTransform->position();
    const Vec3 out = rig->object->up();
    const RayHit across =
        Physics::castSphere(pivot, rig->maxCheckDist, out, leastReach, rig->settings.layer, Triggers::pass);
    const float room = across ? across.distance : leastReach;
    return std::min(wallPitch, std::asin(std::clamp(room / leastReach, 0.f, 1.f)) / degreesToRadians);
}

} // namespace game
