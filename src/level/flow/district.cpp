#include "game.h"

#include "level/flow/player_switchwer.h"

namespace game {

/// Gives the level in which it is placed its fight buildings, and an arena under the same sky.
class District : public Component {
public:
    List<Ref<SceneObject>> buildings; ///< In running order.
    Ref<SceneObject> arena;           ///< A template: scenery only.

    void onCreate() override {
        const auto level = findComponent<player_switchwer>();
        if (!level) return;
        level->buildings = buildings;
        level->ChangeTexturesOfBuildings();
        clone(arena, level->fighting_env->position(), Quat::identity)->setParent(level->fighting_env);
    }
};
COMPONENT(District, FIELDS(buildings, arena));

} // namespace game
