#pragma once

#include "game.h"
#include "platform/ui/image.h"

namespace game {

/// Gives an image one of two colours, for a button's press and release events.
class touchButtonColorChangeSystem : public Component {
public:
    Ref<Image> mainImage;
    Color regularColor = Color::clear;
    Color pressedColor = Color::clear;

    void setRegularColor() { mainImage->color = regularColor; }
    void setPressedColor() { mainImage->color = pressedColor; }
};

} // namespace game
