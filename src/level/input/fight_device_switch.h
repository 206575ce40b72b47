#pragma once

#include "game.h"
#include "platform/ui/graphic.h"

namespace game {

class UIJoystick;

/// Off touch platforms, steers the fighter by whichever device was used last, and hides the stick unless that was a
/// finger.
class FightDeviceSwitch : public Component {
public:
    Ref<UIJoystick> stick;
    /// Around the stick, whose object must stay active because units find it by its tag.
    Ref<WidgetGroup> stickGroup;

    void onEnable() override { onFrame(); }
    void onFrame() override;
};

} // namespace game
