#pragma once

#include "platform/math/shapes.h"
#include "platform/render/texture.h"
#include "platform/ui/text/typeface.h"

#include <array>
#include <deque>
#include <map>

namespace platform {

struct AtlasGlyph {
    const Texture* page = nullptr; ///< Null for a blank.
    Rect part;                     ///< Of the page, as fractions from its bottom left.
    Rect area;                     ///< Pixels from the pen.
};

/// The glyphs drawn lately, packed into a few textures.
class GlyphAtlas {
public:
    /// The arguments are those of `rasterise`. The page stays valid until `beginDrawing`.
    const AtlasGlyph& glyph(GlyphId id, float size, float outline, float shift);
    /// Starts afresh once too much has gathered.
    void beginDrawing();

private:
    AtlasGlyph pack(const GlyphBitmap& bitmap);
    void addPage();

    std::map<std::array<int, 5>, AtlasGlyph> glyphs;
    std::deque<Texture> pages;
    int shelfLeft = 0; ///< The free part of the last page's last shelf.
    int shelfTop = 0;
    int shelfHeight = 0;
};

} // namespace platform
