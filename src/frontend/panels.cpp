#include "frontend/panels.h"

#include "common/showing.h"
#include "platform/render/camera.h"

namespace game {

void playClick() {
    if (const auto camera = Camera::main()) camera->object->send("Click");
}

void switchPanels(Ref<SceneObject> from, Ref<SceneObject> to) {
    from->setActive(false);
    to->setActive(true);
}

/// Ties something of the 3D scene to a panel or card, which cannot be its parent; or ties a line of help to what it
/// explains, in place of the lines that it takes over meanwhile.
class ShownAlong : public Component {
public:
    Ref<SceneObject> companion;
    List<Ref<SceneObject>> replaced; ///< Hidden while the companion shows, and shown again after.

    void onEnable() override { show(true); }
    void onDisable() override { show(false); }

private:
    // Both ways, as a scene that is being closed may have taken the others already.
    void show(bool shown) {
        setActiveIfPresent(companion, shown);
        for (const Ref<SceneObject>& other : replaced)
            setActiveIfPresent(other, !shown);
    }
};

COMPONENT(ShownAlong, FIELDS(companion, replaced));

} // namespace game
