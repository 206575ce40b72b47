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
    /// The parts that the character carries on other layers than his own, within `reach` metres of the eye.
    List<Ref<Renderer>> carriedWithin(Vec3 eye, float reach);
    /// All the renderers under the character, found again only once renderers have come, gone or moved there.
    const List<Ref<Renderer>>& partsOfCharacter();
    /// Whether a renderer that came, went or moved since the parts were found may be one of them now or before.
    bool partsMayHaveChanged() const;

    LayerMask hidden;
    List<Ref<Renderer>> parts;
    Ref<SceneObject> partsOf;
    int partsFoundAt = -1; ///< `RendererChanges::count()` when the parts were found.
};

// After the camera has moved.
COMPONENT(HideUpClose, ORDER(100), FIELDS(rig, layers, (nearest, "m", 0), (carriedNearest, "m", 0)));

void HideUpClose::onLateFrame() {
    const Vec3 eye = rig->mainCamera->object->position();
    const bool thirdPerson = !rig->isFirstPersonActive();
    const bool pressedIn = thirdPerson && distance(eye, rig->pivotCameraTransform->position()) < nearest;
    showCharacter(!pressedIn);
    // Looked at anew each frame, since a weapon drawn or put away moves. With the character left out, all that he
    // carries goes too, or a gun in his hand would hang in the air.
    rig->mainCamera->leftOut =
        thirdPerson ? carriedWithin(eye, pressedIn ? infinity : carriedNearest) : List<Ref<Renderer>>();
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

List<Ref<Renderer>> HideUpClose::carriedWithin(Vec3 eye, float reach) {
    List<Ref<Renderer>> near;
    if (!rig->playerControllerSceneObject) return near;
    for (Ref<Renderer> part : partsOfCharacter()) {
        // A renderer switched off on its own says nothing as its object is hidden.
        if (!part || !part->object->isActive() || layers.contains(part->object->layer())) continue;
        if (distance(part->bounds().closestPoint(eye), eye) < reach) near.add(part);
    }
    return near;
}

// The search walks the whole character, hundreds of objects with his weapons, where a frame seldom changes them.
const List<Ref<Renderer>>& HideUpClose::partsOfCharacter() {
    const Ref<SceneObject> character = rig->playerControllerSceneObject;
    if (character != partsOf || partsMayHaveChanged()) {
        parts = character->getAllInChildren<Renderer>();
        partsOf = character;
    }
    partsFoundAt = appWide<RendererChanges>().count();
    return parts;
}

// Renderers elsewhere come and go all the time, with shots, sparks and the guards' view fans. One destroyed since
// is none of the parts that could be drawn, whether it was among them or not.
bool HideUpClose::partsMayHaveChanged() const {
    const std::optional<List<Ref<SceneObject>>> changed = appWide<RendererChanges>().since(partsFoundAt);
    if (!changed) return true;
    const auto wasPart = [&](Ref<SceneObject> object) {
        return parts.any([&](Ref<Renderer> part) { return part && part->object == object; });
    };
    return changed->any(
        [&](Ref<SceneObject> object) { return object && (object->isInside(partsOf) || wasPart(object)); });
}

} // namespace game
