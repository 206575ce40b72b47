#include "game.h"

#include "platform/input/input.h"

namespace game {

/// Captures the mouse while the runner is under way, and frees it for panels and fights.
class LevelCursor : public Component {
public:
    Ref<SceneObject> runner;

    void onLateFrame() override { capture(runner->isActive() && Clock::scale() > 0); }
    void onDisable() override { capture(false); }

private:
    static void capture(bool wanted) {
        if (appSettings().touch) return;
        if (Input::cursorLocked() != wanted) Input::setCursorLocked(wanted);
        if (Input::cursorVisible() == wanted) Input::setCursorVisible(!wanted);
    }
};
COMPONENT(LevelCursor, FIELDS(runner));

/// Shows the one wording of a hint that fits the controls in use.
class HintForControls : public Component {
public:
    Ref<SceneObject> touch;
    Ref<SceneObject> keys;
    Ref<SceneObject> pad;

    void onEnable() override { onFrame(); }
    void onFrame() override {
        const Ref<SceneObject> fitting = Input::lastDevice() == InputDevice::pad ? pad
                                         : appSettings().touch                   ? touch
                                                                                 : keys;
        for (Ref<SceneObject> wording : {touch, keys, pad})
            wording->setActive(wording == fitting);
    }
};
COMPONENT(HintForControls, FIELDS(touch, keys, pad));

} // namespace game
