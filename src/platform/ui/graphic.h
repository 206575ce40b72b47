#pragma once

#include "platform/ui/widget.h"

namespace platform {

/// Something visible on a widget. Disabled, it is neither drawn nor hit.
class Graphic : public WidgetPart {
public:
    Color color = Color::white;
    /// Pointers stop at its rectangle, even at alpha 0.
    bool takesHits = true;

    void setColor(Color value) { color = value; }
    void setAlpha(float alpha) { color.a = alpha; }
    void setTakesHits(bool value) { takesHits = value; }
};

/// Cuts everything below it, for the eye and for pointers, to the widget's rectangle.
class Mask : public WidgetPart {
public:
    float radius = 0; ///< Of the corners; half the size makes it round.
};

/// Settings for a widget and everything below it.
class WidgetGroup : public WidgetPart {
public:
    float alpha = 1;
    bool takesHits = true;
    /// Off for what is on screen during play, where the arrows and the pad belong to the hero.
    bool walkable = true;

    void setAlpha(float value) { alpha = value; }
};

} // namespace platform
