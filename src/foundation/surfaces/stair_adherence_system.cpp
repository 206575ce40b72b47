/*
 * Hands the staircase's step values to the given motor, and keeps no reference to it.
 */
#include "foundation/surfaces/stair_adherence_system.h"

#include "foundation/motor/player_controller.h"

namespace game {

COMPONENT(stairAdherenceSystem,
          FIELDS(modifyStairsValuesOnPlayer, (stairsMinValue, "m", 0), (stairsMaxValue, "m", 0),
                 (stairsGroundAdherence, "m/s", 0)),
          METHODS(setStairsValuesOnPlayer));

// The values are passed on whatever `modifyStairsValuesOnPlayer` says.
void stairAdherenceSystem::setStairsValuesOnPlayer(Ref<playerController> newPlayerController) const {
    newPlayerController->setStairsValues(stairsMinValue, stairsMaxValue, stairsGroundAdherence);
}

} // namespace game
