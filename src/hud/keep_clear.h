#pragma once

#include "game.h"

namespace platform {
class Widget;
} // namespace platform

namespace game {

/// Keeps a widget that follows something on the screen, such as the device prompt, off fixed parts of the HUD that it
/// would cover, such as the minimap: after the frame's placing, it moves the widget out of each of them that shows and
/// that it overlaps, by the shorter way toward the screen's middle that stays on the screen.
class KeepClear : public Component {
public:
    List<Ref<Widget>> widgets; ///< What to keep off.

    void onLateFrame() override;
};

} // namespace game
