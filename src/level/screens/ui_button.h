#pragma once

#include "game.h"
#include "platform/ui/pointer.h"

namespace game {

/// Turns presses of an on-screen button into the fight's input events.
class UIButton : public Component, public PointerHandler {
public:
    std::string actionDown; ///< Either may be empty.
    std::string actionUp;

    void onPointerDown(const Pointer&) override;
    void onPointerUp(const Pointer&) override { release(); }
    /// A button that is hidden under the finger gets no release, and would leave the fighter blocking for good.
    void onDisable() override { release(); }

private:
    void release();

    bool held = false;
};

} // namespace game
