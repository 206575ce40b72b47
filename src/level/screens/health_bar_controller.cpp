#include "game.h"

namespace game {

/// A bar three units wide, standing in the world, that shows 0 to 100.
class health_bar_controller : public Component {
public:
    Ref<SceneObject> fg_object;

    void change_health(int health_value) {
        constexpr float halfWidth = 1.5f;
        const float share = clamp01(health_value / 100.0f);
        fg_object->setLocalScale({share, 1, 1});
        fg_object->setLocalPosition(Vec3::left * halfWidth * (1 - share));
    }
};
COMPONENT(health_bar_controller, FIELDS(fg_object), METHODS(change_health));

} // namespace game
