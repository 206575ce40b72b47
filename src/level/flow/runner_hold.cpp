#include "game.h"

#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "platform/input/input.h"

namespace game {

/// While the runner is under way it has the input and the mouse. A panel or a fight takes both from it.
class RunnerHold : public Component {
public:
    Ref<playerInputManager> runner;
    Ref<menuPause> pauseSwitch;

    // A level opens behind its start panel, and a click made while it loaded arrives in the first frame.
    void onStart() override { setUnderWay(false); }
    // Late, so that the press which closes a panel does not also jump or throw the rope.
    void onLateFrame() override { setUnderWay(runner->isLive() && Clock::scale() > 0); }
    void onDisable() override { setUnderWay(false); }

private:
    void setUnderWay(bool underWay) {
        runner->setPlayerInputEnabledState(underWay);
        pauseSwitch->usingPointAndClick = !underWay; // Keeps it from taking the cursor back at the next click.
        if (appSettings().touch) return;
        if (Input::cursorLocked() != underWay) Input::setCursorLocked(underWay);
        if (Input::cursorVisible() == underWay) Input::setCursorVisible(!underWay);
    }
};
COMPONENT(RunnerHold, FIELDS(runner, pauseSwitch));

} // namespace game
