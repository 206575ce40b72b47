#include "camera/rig/player_camera.h"
#include "platform/render/renderer.h"

namespace game {

/// Leaves the character out of the picture while a wall presses the camera into it, or the screen would show the
/// inside of its head; and what it carries on the world's layers, such as the gun on its back, whenever that comes
/// close to the camera. Other cameras still see them, and their shadows still fall.
class HideUpClose : public Component {
public:
    Ref<playerCamera> rig;
    LayerMask layers;            ///< Those that the character is drawn on.
    float nearest = 0.65f;       ///< Metres from the pivot within which the character is left out.
    float carriedNearest = 0.8f; ///< Metres from the camera within which a carried part is left out.

    void onLateFrame() override;
    void onDisable() override;

private:
    void showCharacter(bool shown);
    List<Ref<Renderer>> carriedNear(Vec3 eye) const;

    LayerMask hidden;
};

// After the camera has moved.
COMPONENT(HideUpClose, ORDER(100), FIELDS(rig, layers, (nearest, "m", 0), (carriedNearest, "m", 0)));

void HideUpClose::onLateFrame() {
    const Vec3 eye = rig->mainCamera->object->position();
    const bool thirdPerson = !rig->isFirstPersonActive();
    showCharacter(!thirdPerson || distance(eye, rig->pivotCameraTransform->position()) >= nearest);
    // Found anew each frame, since a weapon drawn or put away moves.
    rig->mainCamera->leftOut = thirdPerson ? carriedNear(eye) : List<Ref<Renderer>>();
}

void HideUpClose::onDisable() {
    showCharacter(true);
    if (rig && rig->mainCamera) rig->mainCamera->leftOut = {};
}

void HideUpClose::showCharacter(bool shown) {
    if (!rig || !rig->mainCamera) return;
    Camera& camera = *rig->mainCamera;
    if (shown) {
        camera.layers = camera.layers | std::exchange(hidden, LayerMask::none);
        return;
    }
    hidden = hidden | (camera.layers & layers);
    camera.layers = camera.layers & ~hidden;
}

List<Ref<Renderer>> HideUpClose::carriedNear(Vec3 eye) const {
    List<Ref<Renderer>> near;
    if (!rig->playerControllerSceneObject) return near;
    for (Ref<Renderer> part : rig->playerControllerSceneObject->getAllInChildren<Renderer>())
        if (!layers.contains(part->object->layer()) && distance(part->bounds().closestPoint(eye), eye) < carriedNearest)
            near.add(part);
    return near;
}

} // namespace game
