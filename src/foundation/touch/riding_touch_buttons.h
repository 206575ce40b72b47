#pragma once

#include "game.h"

namespace game {

class playerController;

/// Shows the touch panel's buttons for riding in place of those for walking while its player sits in a vehicle: a
/// car's boost, brake, horn and way out, and the fire of an armed one, where the walking panel showed a runner, a fist
/// and a kick. The riding buttons are touch buttons of the action catalogue like the others, listed after them.
class RidingTouchButtons : public Component {
public:
    // Settings.

    Ref<playerController> rider;           ///< The panel's player.
    List<Ref<SceneObject>> walkingButtons; ///< Hidden while riding, and left after as they were before.
    Ref<SceneObject> ridingButtons;        ///< Shown only while riding.
    List<Ref<SceneObject>> armedButtons;   ///< Of the riding buttons, those shown only in a vehicle with weapons.

    // State.

    bool riding = false;

    void onFrame() override;

private:
    void showForRiding();
    void showForWalking();

    List<bool> walkingShown; // as each was when the ride began
};

} // namespace game
