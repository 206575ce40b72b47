#include "game.h"

#include "platform/input/input.h"

namespace game {

/// Shows the one wording of a hint that fits the controls in use; none for controls left without a wording.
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
            if (wording) wording->setActive(wording == fitting);
    }
};
COMPONENT(HintForControls, FIELDS(touch, keys, pad));

} // namespace game
