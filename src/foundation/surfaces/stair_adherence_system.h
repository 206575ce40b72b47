#pragma once

#include "game.h"

namespace game {

class playerController;

/// Marks a staircase whose steps are not of the height that the motor expects.
class stairAdherenceSystem : public Component {
public:
    bool modifyStairsValuesOnPlayer = true; ///< When off, the motor uses the values of the last marker.
    float stairsMinValue = 0.08f;
    float stairsMaxValue = 0.25f;
    float stairsGroundAdherence = 8; ///< Metres a second at which the feet are pulled onto a step.

    void setStairsValuesOnPlayer(Ref<playerController> newPlayerController) const;
};

} // namespace game
