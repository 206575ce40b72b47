#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"

namespace game {

/// Hides a player's widgets that live outside the walking HUD, such as the pause button on the menus' canvas, while
/// a cut-in has that player out of play, so that they go and come back with the rest of the HUD. It watches from an
/// object that stays shown, since a hidden one gets no frames.
class HiddenInCutIns : public Component {
public:
    Ref<SceneObject> player; ///< The character that cut-ins take out of play.
    List<Ref<SceneObject>> widgets;
    bool hidden = false; ///< By this.

    void onFrame() override;

private:
    bool inCutIn() const;
};
COMPONENT(HiddenInCutIns, FIELDS(player, widgets), STATE(hidden));

void HiddenInCutIns::onFrame() {
    const bool hide = inCutIn();
    if (hide == hidden) return;
    hidden = hide;
    for (Ref<SceneObject> widget : widgets)
        widget->setActive(!hide);
}

bool HiddenInCutIns::inCutIn() const {
    for (Ref<pauseOrResumePlayerControllerAndCameraSystem> cutIn :
         findAllComponents<pauseOrResumePlayerControllerAndCameraSystem>())
        if (cutIn->playerComponentsPaused && cutIn->currentPlayer == player) return true;
    return false;
}

} // namespace game
