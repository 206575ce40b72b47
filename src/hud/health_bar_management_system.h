#pragma once

#include "game.h"

namespace game {

/// The scene's hub of enemy health bars. It hands out their numbers, but draws none yet.
class healthBarManagementSystem : public Component {
public:
    int addNewTargetSlider(Ref<SceneObject> /*sliderOwner*/, Ref<SceneObject> /*sliderTemplate*/, Vec3 /*sliderOffset*/,
                           float /*healthAmount*/, const std::string& /*ownerName*/, Color /*textColor*/,
                           Color /*sliderColor*/) {
        notBuilt("healthBarManagementSystem::addNewTargetSlider");
        return ++currentID;
    }
    void removeTargetSlider(int) { notBuilt("healthBarManagementSystem::removeTargetSlider"); }
    void setSliderVisibleState(int, bool) { notBuilt("healthBarManagementSystem::setSliderVisibleState"); }
    void setSliderVisibleStateForPlayer(int, Ref<SceneObject>, bool) {
        notBuilt("healthBarManagementSystem::setSliderVisibleStateForPlayer");
    }
    void udpateSliderInfo(int, const std::string&, Color, Color) {
        notBuilt("healthBarManagementSystem::udpateSliderInfo");
    }
    void updateSliderAmount(int, float) { notBuilt("healthBarManagementSystem::updateSliderAmount"); }

private:
    int currentID = 0;
};

} // namespace game
