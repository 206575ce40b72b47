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

/// Ties something of the 3D scene to a panel or card, which cannot be its parent.
class ShownAlong : public Component {
public:
    Ref<SceneObject> companion;

    void onEnable() override { companion->setActive(true); }
    void onDisable() override { setActiveIfPresent(companion, false); }
};

COMPONENT(ShownAlong, FIELDS(companion));

} // namespace game
