#include "movement/hook/grappling_hook.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace game {

/// On the rope's back camera. It glides from the player's view to its own place and back, so that neither switch shows.
class PullCamera : public Component {
public:
    Ref<GrapplingHook> hook;
    Ref<Transform> place;   ///< Where it rides in the middle of a pull.
    float fieldOfView = 72; ///< There.
    float glideMetres = 10; ///< Of the pull, at each end.
    LayerMask layer;        ///< What it stays out of.

    void onEnable() override;
    void onLateFrame() override;

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;

        Shot toward(const Shot& other, float share) const {
            const float t = smoothStep(0, 1, share);
            return {lerp(position, other.position, t), slerp(rotation, other.rotation, t),
                    lerp(fieldOfView, other.fieldOfView, t)};
        }
    };

    Shot playerShot() const;
    Vec3 clearOfWalls(Vec3 position) const;

    Shot firstShot;
    Vec3 start; ///< Of the runner.
};

// After the player's camera has moved.
COMPONENT(PullCamera, ORDER(100), FIELDS(hook, place, fieldOfView, glideMetres, layer));

void PullCamera::onEnable() {
    firstShot = playerShot();
    start = hook->object->position();
}

void PullCamera::onLateFrame() {
    const Vec3 travel = hook->object->position() - start;
    const float left = hook->distanceLeft();
    Shot shot = firstShot;
    shot.position += travel;
    shot = shot.toward({place->position(), place->rotation(), fieldOfView}, travel.length() / glideMetres);
    shot = shot.toward(playerShot(), 1 - left / std::min(glideMetres, travel.length() + left));
    object->setPose(clearOfWalls(shot.position), shot.rotation);
    object->get<Camera>()->fieldOfView = shot.fieldOfView;
}

PullCamera::Shot PullCamera::playerShot() const {
    const Transform& view = *hook->MyCamera;
    return {view.position(), view.rotation(), view.get<Camera>()->fieldOfView};
}

Vec3 PullCamera::clearOfWalls(Vec3 position) const {
    constexpr float clearance = 0.3f;
    const Vec3 chest = hook->HookHolder->position();
    const RayHit wall = Physics::castRay(chest, position - chest, distance(chest, position), layer);
    return wall ? wall.point + wall.normal * clearance : position;
}

} // namespace game
