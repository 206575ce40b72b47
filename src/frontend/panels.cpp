#include "frontend/panels.h"

#include "platform/render/camera.h"

namespace game {

void playClick() {
    if (const auto camera = Camera::main()) camera->object->send("Click");
}

void hideAll(const List<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject> object : objects)
        setActiveIfPresent(object, false);
}

void showOnly(const List<Ref<SceneObject>>& objects, int index) {
    hideAll(objects);
    if (objects.hasIndex(index)) setActiveIfPresent(objects[index], true);
}

void setActiveIfPresent(Ref<SceneObject> object, bool active) {
    if (object) object->setActive(active);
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
