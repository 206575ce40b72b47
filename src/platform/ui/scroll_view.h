#pragma once

#include "platform/ui/slider.h"

namespace platform {

/// Moves `content` within its parent, which usually has a `Mask`, by drag, wheel, bars and the selection.
class ScrollView : public WidgetPart, public DragHandler {
public:
    Ref<Widget> content;
    bool horizontal = false;
    bool vertical = true;
    bool clamped = true;          ///< Off, the content may be moved out of view, for code that brings it back itself.
    float glideRetention = 0.1f;  ///< The share of its speed that released content has after a second.
    Ref<ScrollBar> horizontalBar; ///< A bar is hidden while everything fits.
    Ref<ScrollBar> verticalBar;

    /// 0..1: (0, 0) shows the content's bottom left, and y = 1 its top.
    Vec2 position() const;
    void setPosition(Vec2 position);
    void setHorizontalPosition(float x) { setPosition({x, position().y}); }
    void setVerticalPosition(float y) { setPosition({position().x, y}); }
    /// Scrolls just far enough to show a widget of the content.
    void reveal(Ref<Widget> widget);
    /// Positive is away from the player.
    void turnWheel(float notches);

    void onFrame() override;
    void onDisable() override;
    void arrange() override;
    void onDragBegin(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;

private:
    Ref<Widget> window() const;
    /// How much larger the content is than the window; never negative.
    Vec2 excess() const;
    void moveContent(Vec2 step);
    void followBars();
    void updateBars();

    bool dragging = false;
    Vec2 dragged;                  ///< In this frame.
    Vec2 velocity;                 ///< Canvas units a second.
    std::optional<Vec2> barValues; ///< As this view last set them; a difference means that a bar was moved.
};

} // namespace platform
