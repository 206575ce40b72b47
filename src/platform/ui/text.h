#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/text/text_layout.h"

namespace platform {

/// What a text does when its rectangle is too small. It is never cut off.
enum class Overflow {
    shrink, ///< The letters get smaller.
    grow,   ///< The widget's height follows the text.
    spill   ///< It runs over the edges.
};

/// UTF-8 text in reading order: joining and direction, as Arabic needs them, are worked out when it is drawn.
/// It takes no hits unless told to.
class Text : public Graphic {
public:
    std::string text;
    Font font = Font::body;
    float fontSize = 24;
    Anchor align = Anchor::center;
    bool wrap = true;
    Overflow overflow = Overflow::shrink;
    float lineSpacing = 1;
    float outline = 0; ///< Its width in canvas units.
    Color outlineColor{0.04f, 0.05f, 0.1f};
    Vec2 shadow; ///< Its offset; zero for none.
    Color shadowColor{0, 0, 0, 0.5f};

    Text() { takesHits = false; }

    void setText(std::string value) { text = std::move(value); }
    /// The lines as they would be drawn now, with their size.
    const TextLayout& layout();

    void arrange() override;
    void paint(Painter& painter) override;

private:
    CachedTextLayout cache;
};

/// Text that stands in the scene without a canvas, read when looking along the object's z.
class WorldText : public Component {
public:
    std::string text;
    Font font = Font::display;
    float fontSize = 40;
    float unitSize = 0.01f;        ///< Metres to a unit of `fontSize` and `outline`.
    Anchor align = Anchor::center; ///< The point of the text that is at the object.
    Color color = Color::white;
    float outline = 0;
    Color outlineColor{0.04f, 0.05f, 0.1f};
    bool throughWalls = false;
    /// Metres, in the object's space, that its widest line may take: a longer text, as a translation may be, is
    /// drawn smaller to fit. 0 for no limit.
    float maxWidth = 0;

    void setText(std::string value) { text = std::move(value); }
    void setColor(Color value) { color = value; }
    /// Where its letters lie, in metres on the object's x and y, outline aside.
    Rect area();

    /// The lines as they would be drawn now, in units of `fontSize`.
    const TextLayout& layout();
    void paint(Painter& painter);

private:
    CachedTextLayout cache;
};

} // namespace platform
