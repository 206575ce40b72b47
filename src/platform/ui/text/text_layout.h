#pragma once

#include "platform/ui/text/typeface.h"

#include <string>
#include <vector>

namespace platform {

/// All that decides where glyphs go. Lengths are in the caller's units.
struct TextRequest {
    std::string text; ///< UTF-8; '\n' starts a paragraph
    Font font = Font::body;
    float size = 24; ///< of the em
    float lineSpacing = 1;
    float alignment = 0.5f; ///< of the lines within the block: 0 where reading starts, 0.5 centred, 1 right
    float width = 0;
    float height = 0;
    bool wrap = false;   ///< break lines at blanks to stay within `width`
    bool shrink = false; ///< lower the size until the block is within `width` and `height`

    bool operator==(const TextRequest&) const = default;
};

struct PlacedGlyph {
    GlyphId id;
    float x = 0; ///< of the pen, from the block's top left corner
    float y = 0; ///< up, so negative
};

/// A block of text, ready to draw.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0; ///< of the em, after shrinking
    float width = 0;
    float height = 0;
    int lineCount = 0;
    bool rightToLeft = false; ///< Its first line reads so, and a block aligned left then stands at the right.
};

TextLayout layOutText(const TextRequest& request);

/// Lays out again only when the request differs from the last one.
class CachedTextLayout {
public:
    const TextLayout& of(TextRequest request);

private:
    TextRequest last;
    TextLayout layout;
};

} // namespace platform
