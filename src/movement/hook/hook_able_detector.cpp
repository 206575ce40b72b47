#include "movement/hook/grappling_hook.h"
#include "platform/physics/collider.h"

namespace game {

/// On the hook: makes it hold on a wall that it meets on its way.
class HookAbledetector : public Component {
public:
    Ref<SceneObject> Player;

    void onTriggerEnter(Ref<Collider> other) override {
        if (other->object->hasTag("sphere")) Player->get<GrapplingHook>()->catchOn(other->object);
    }
};

COMPONENT(HookAbledetector, FIELDS(Player));

} // namespace game
