#pragma once

#include "game.h"
#include "platform/ui/pointer.h"

namespace platform {
class Image;
}

namespace game {

/// An on-screen button that keeps its state in flags, as a key does, for the input manager to read.
class touchButtonListener : public Component, public PointerHandler {
public:
    bool pressedDown = false; ///< These two last about a frame.
    bool pressedUp = false;
    bool pressed = false;

    bool changeColorOnPress = false;
    Color releaseColor = Color::clear;
    Color pressColor = Color::clear;
    float colorChangeSpeed = 0;
    bool useCurrentColorForRelease = false;

    void onStart() override;
    void onDisable() override;
    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;

private:
    Sequence clearSoon(bool touchButtonListener::*flag);
    void changeColor(Color target);
    Sequence easeColor(Color target);

    Ref<Image> buttonIcon;
    Color currentColorForRelease;
    SequenceHandle colorTransition;
};

} // namespace game
