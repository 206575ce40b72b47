/*
 * Names the fields of a wave record for the engine.
 */
#include "level/waves/enemy_wave.h"

namespace game {

RECORD(EnemyWave, FIELDS(WaveName, AreaCollider, EnemyList, (NumOfEnemies_In_Wave, "", 0)));

} // namespace game
