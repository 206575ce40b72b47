#include "camera/rig/player_camera.h"

namespace game {

/// Leaves the character out of the picture while a wall presses the camera into it, or the screen would show the
/// inside of its head. Other cameras still see it.
class HideUpClose : public Component {
public:
    Ref<playerCamera> rig;
    LayerMask layers;      ///< Those that the character is drawn on.
    float nearest = 0.65f; ///< Metres from the pivot.

    void onLateFrame() override;
    void onDisable() override { show(); }

private:
    void show();

    LayerMask hidden;
};

// After the camera has moved.
COMPONENT(HideUpClose, ORDER(100), FIELDS(rig, layers, (nearest, "m", 0)));

void HideUpClose::onLateFrame() {
    show();
    Camera& camera = *rig->mainCamera;
    if (rig->isFirstPersonActive()) return;
    if (distance(camera.object->position(), rig->pivotCameraTransform->position()) >= nearest) return;
    hidden = camera.layers & layers;
    camera.layers = camera.layers & ~hidden;
}

void HideUpClose::show() {
    if (hidden == LayerMask::none || !rig || !rig->mainCamera) return;
    rig->mainCamera->layers = rig->mainCamera->layers | std::exchange(hidden, LayerMask::none);
}

} // namespace game
