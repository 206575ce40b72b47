#include "movement/hook/grappling_hook.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace game {

/// Marks where the rope would land, and whether it would hold. The hook flies beside the view's centre line, not on it.
class RopeReticle : public Component {
public:
    Ref<GrapplingHook> hook;
    Ref<Image> mark; ///< On an overlay canvas.
    Color holdColor = Color::green;
    Color missColor = Color::white;
    float missScale = 0.6f;
    /// Reticles that stand for the aim while they show, such as a drawn weapon's: the mark gives way to them, so that
    /// one reticle shows at a time.
    List<Ref<SceneObject>> givesWayTo;
    bool holds = false;

    void onLateFrame() override;
    void onDisable() override {
        if (mark) mark->setEnabled(false);
    }
};

// After the camera has moved.
COMPONENT(RopeReticle, ORDER(100), FIELDS(hook, mark, holdColor, missColor, missScale, givesWayTo, holds));

void RopeReticle::onLateFrame() {
    const RayHit aim = hook->castAimRay();
    const Vec3 onScreen = hook->MyCamera->get<Camera>()->worldToScreen(hook->aimPoint(aim));
    holds = hook->wouldHold(aim);
    const bool anotherShows = givesWayTo.any([](const Ref<SceneObject>& reticle) { return reticle->isActive(); });
    mark->setEnabled(hook->acceptsInput() && !hook->isInUse() && Clock::scale() > 0 && onScreen.z > 0 &&
                     !anotherShows);
    mark->color = holds ? holdColor : missColor;

    Transform& place = *mark->object;
    place.setPosition(onScreen.withZ(0));
    place.setLocalScale(lerp(place.localScale(), Vec3::one * (holds ? 1 : missScale), 20 * Clock::realFrameTime()));
}

} // namespace game
