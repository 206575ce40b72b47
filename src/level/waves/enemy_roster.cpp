#include "game.h"

#include "level/flow/game_data.h"
#include "level/waves/enemy_wave_system.h"

namespace game {

struct Gang {
    int fromLevel = 1;
    List<Ref<SceneObject>> kinds; ///< Templates. One that is listed twice comes twice as often.
};
RECORD(Gang, FIELDS(fromLevel, kinds));

/// Tells the wave system on its object which kinds of enemy this level has.
class EnemyRoster : public Component {
public:
    List<Gang> gangs; ///< By rising level.

    void onCreate() override {
        for (const Gang& gang : gangs)
            if (gang.fromLevel <= game_data::Instance()->level_no)
                object->get<EnemyWave_System>()->Enemy_Templates = gang.kinds;
    }
};
// Before the wave system spawns its first group.
COMPONENT(EnemyRoster, ORDER(-1), FIELDS(gangs));

} // namespace game
