#include "game.h"

#include "level/enemies/enemy_ai.h"

namespace game {

/// Keeps the enemies' spawn point just out of view wherever the fighter has got to, on the side that has fewer of them.
class EnemyEntrance : public Component {
public:
    float gap = 7;        ///< Metres from the fighter.
    float halfWidth = 29; ///< How far it may go from its parent, the middle of the arena.

    void onFrame() override {
        const Ref<SceneObject> fighter = findWithTag("Player");
        if (!fighter) return;
        float crowd = 0;
        for (const Ref<EnemyAI> enemy : EnemyAI::all())
            crowd += signOf(directionToward(fighter, enemy->object));
        const float x = fighter->position().x - object->parent()->position().x;
        const float wanted = crowd < 0 ? gap : -gap;
        object->setLocalPosition({std::abs(x + wanted) <= halfWidth ? x + wanted : x - wanted, 0, 0});
    }
};
COMPONENT(EnemyEntrance, FIELDS((gap, "m", 0), (halfWidth, "m", 0)));

} // namespace game
