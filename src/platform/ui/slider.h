#pragma once

#include "platform/ui/selectable.h"

namespace platform {

/// The way in which a value grows.
enum class Direction { right, left, up, down };

/// A value that is set by moving a handle along the handle's parent.
class Track : public Selectable, public DragHandler {
public:
    Direction direction = Direction::right;
    Ref<Widget> handle;
    Event<float> onValueChanged;

    Track() { pressedScale = 1; }

    float value() const { return allowed(value_); }
    /// Clamps it, and raises `onValueChanged` at once if that is a change; also while hidden.
    void setValue(float value);
    void setValueSilently(float value) { value_ = allowed(value); }
    /// The value as 0..1.
    virtual float fraction() const = 0;
    virtual void setFraction(float fraction) = 0;

    bool adjust(Vec2 arrow) override;
    void onPointerDown(const Pointer& pointer) override;
    bool takesDrags() const override { return interactable; }
    void onDrag(const Pointer& pointer) override;

protected:
    /// The nearest value that it can have.
    virtual float allowed(float value) const = 0;
    /// Fractions of the whole way: what an arrow adds, and what the handle covers.
    virtual float arrowStep() const = 0;
    virtual float handleLength() const { return 0; }
    /// Anchors `part` between two fractions of the way.
    void span(Ref<Widget> part, float from, float to) const;

private:
    LISTS_PRIVATE(Track);

    Vec2 axis() const;
    std::optional<float> wayTo(Vec2 screenPoint) const;

    float value_ = 0;
    float grip = 0; ///< From the handle's start to where it was taken, as a fraction of the way.
};

/// Also a bar that only shows a value, when nothing on it takes hits.
class Slider : public Track {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Widget> fill; ///< Stretched from the start of its parent to the value.

    float fraction() const override { return inverseLerp(minValue, maxValue, value()); }
    void setFraction(float fraction) override { setValue(lerp(minValue, maxValue, fraction)); }
    void arrange() override;

private:
    float allowed(float value) const override;
    float arrowStep() const override;
};

/// A value of 0..1. With two steps it is a switch, which a click or a confirming key flips.
class ScrollBar : public Track {
public:
    float handleSize = 0.2f; ///< A fraction of the bar.
    int steps = 0;           ///< From 2 up, the number of values that it can have.

    float fraction() const override { return value(); }
    void setFraction(float fraction) override { setValue(fraction); }
    void arrange() override;

    bool adjust(Vec2 arrow) override { return !isSwitch() && Track::adjust(arrow); }
    bool takesDrags() const override { return !isSwitch() && Track::takesDrags(); }
    void onPointerDown(const Pointer& pointer) override;
    void onPointerClick(const Pointer&) override { onSubmit(); }
    void onSubmit() override;

private:
    bool isSwitch() const { return steps == 2; }
    float allowed(float value) const override;
    float arrowStep() const override { return steps > 1 ? 1.0f / (steps - 1) : 0.1f; }
    float handleLength() const override { return clamp01(handleSize); }
};

} // namespace platform
