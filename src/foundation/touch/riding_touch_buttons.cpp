#include "foundation/touch/riding_touch_buttons.h"

#include "foundation/motor/player_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

COMPONENT(RidingTouchButtons, FIELDS(rider, walkingButtons, ridingButtons, armedButtons), STATE(riding));

// A vehicle seats and unseats its riders in its own calls, so the panel follows the motor's state.
void RidingTouchButtons::onFrame() {
    if (rider->isPlayerDriving() == riding) return;
    riding = !riding;
    riding ? showForRiding() : showForWalking();
}

/// A scene may have hidden some walking buttons of its own, which stay hidden after the ride.
void RidingTouchButtons::showForRiding() {
    walkingShown.clear();
    for (const Ref<SceneObject> button : walkingButtons) {
        walkingShown.add(button->isActiveSelf());
        button->setActive(false);
    }
    const Ref<SceneObject> vehicle = rider->getCurrentVehicle();
    const Ref<vehicleHUDManager> core = vehicle ? vehicle->get<vehicleHUDManager>() : nullptr;
    for (const Ref<SceneObject> button : armedButtons)
        button->setActive(core && core->weaponsManager);
    ridingButtons->setActive(true);
}

/// A panel cloned during a ride has no record of how its buttons were before it: those come back.
void RidingTouchButtons::showForWalking() {
    ridingButtons->setActive(false);
    for (int i = 0; i < walkingButtons.size(); ++i)
        walkingButtons[i]->setActive(i >= walkingShown.size() || walkingShown[i]);
}

} // namespace game
