/*
 * Turns characters into positioned glyphs and glyphs into coverage bitmaps, with raqm for shaping
 * and FreeType for the fonts. One process-wide library holds the open faces; the number of a face
 * there travels in each glyph's id, so a glyph that was shaped can later be drawn from the same
 * font. Shaping works at one large size and returns lengths in ems, while drawing sets the size it
 * is asked for. Both set it on the same shared faces, so each has to set its size before it uses a
 * face.
 */
#include "platform/ui/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <raqm.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr const char* fontFolder = "/usr/share/fonts/truetype/";
constexpr float unitsPerPixel = 64; // FreeType's 26.6 fixed point
constexpr float shapingSize = 256;  // pixels to the em: large, so that rounding does not show at any size

// The values index `faceFiles` and the open faces, so a new face needs its file at the same
// position there.
enum Face { Medium, Bold, BlackItalic, Sans, Arabic, ArabicBold, Devanagari, Thai, Symbols, MoreSymbols, faceCount };

constexpr std::array<const char*, faceCount> faceFiles = {
    "roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf",
    "noto/NotoSans-Bold.ttf",
    "noto/NotoSansArabic-Regular.ttf",
    "noto/NotoSansArabic-Bold.ttf",
    "noto/NotoSansDevanagari-Bold.ttf",
    "noto/NotoSansThai-Bold.ttf",
    "noto/NotoSansSymbols-Bold.ttf",
    "noto/NotoSansSymbols2-Regular.ttf",
};

/// The font files, each opened at its first use and kept for the life of the process.
class Library {
public:
    Library() {
        if (FT_Init_FreeType(&handle) != 0 || FT_Stroker_New(handle, &stroker) != 0) {
            throw std::runtime_error("the font library does not start");
        }
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // FT_Done_FreeType also closes every face opened through the handle, so the faces need no
    // release of their own. The stroker belongs to the library and has to go first.
    ~Library() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(handle);
    }

    FT_Face face(int number) {
        if (!faces[number]) {
            const std::string file = std::string(fontFolder) + faceFiles[number];
            if (FT_New_Face(handle, file.c_str(), 0, &faces[number]) != 0) {
                throw std::runtime_error("cannot read the font " + file + "; packages.txt lists the font packages");
            }
        }
        return faces[number];
    }

    // At 72 dots per inch a point is a pixel, so a size of 24 is passed as 1536. The size stays on
    // the shared face until the next such call.
    FT_Face face(int number, float size) {
        FT_Set_Char_Size(face(number), 0, std::lround(size * unitsPerPixel), 72, 72);
        return faces[number];
    }

    int numberOf(FT_Face face) const { return int(std::ranges::find(faces, face) - faces.begin()); }

    /// Replaces the glyph by one that is fatter by `width` pixels all round.
    void fatten(FT_Glyph& glyph, float width) {
        FT_Stroker_Set(stroker, std::lround(width * unitsPerPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border only and frees the glyph it replaces; if stroking fails, the
        // glyph stays as it was.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    }

private:
    FT_Library handle = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, faceCount> faces{};
};

Library& library() {
    static Library instance;
    return instance;
}

// Index 0 is a font's missing glyph, so the first face with another index wins. Faces are opened
// only as far as the search gets. A character that none of them has falls back to the font's own
// face and shows its missing glyph.
Face faceFor(char32_t character, Font font) {
    const Face own = font == Font::body ? Medium : font == Font::bold ? Bold : BlackItalic;
    const Face arabic = font == Font::body ? Arabic : ArabicBold;
    for (Face face : {own, arabic, Devanagari, Thai, Sans, Symbols, MoreSymbols}) {
        if (FT_Get_Char_Index(library().face(face), character) != 0) return face;
    }
    return own;
}

bool isJoinControl(char32_t character) { return character == 0x200C || character == 0x200D; }

void assignFaces(raqm_t* shaper, std::u32string_view line, Font font) {
    std::array<FT_Face, faceCount> sized{};
    Face face = Medium;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A change of face ends a run, so a joiner must stay with the letter that it joins.
        if (!isJoinControl(line[i])) face = faceFor(line[i], font);
        if (!sized[face]) sized[face] = library().face(face, shapingSize);
        raqm_set_freetype_face_range(shaper, sized[face], i, 1);
    }
}

} // namespace

std::vector<ShapedGlyph> shapeLine(std::u32string_view line, Font font, bool rightToLeft) {
    if (line.empty()) return {};
    // Frees the shaper on the throw below too.
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    assignFaces(shaper.get(), line, font);
    if (!raqm_layout(shaper.get())) throw std::runtime_error("a text cannot be shaped");

    std::size_t count = 0;
    // The array belongs to the shaper, so the glyphs are copied out before it goes.
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    // Shaped lengths are in 1/64 pixel at 256 pixels to the em: 8192 units become 8192 / 16384 =
    // 0.5 em.
    constexpr float em = 1 / (shapingSize * unitsPerPixel);
    std::vector<ShapedGlyph> shaped;
    float pen = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = glyphs[i];
        shaped.push_back({.id = {library().numberOf(glyph.ftface), glyph.index},
                          .x = pen + glyph.x_offset * em,
                          .y = glyph.y_offset * em,
                          .advance = glyph.x_advance * em,
                          .character = glyph.cluster});
        pen += glyph.x_advance * em;
    }
    return shaped;
}

GlyphBitmap rasterise(GlyphId id, float size, float outline, float shift) {
    FT_Face face = library().face(id.face, size);
    FT_Glyph glyph = nullptr;
    // Light hinting sharpens horizontal stems and leaves the advances as they were shaped.
    if (FT_Load_Glyph(face, id.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    // A copy apart from the face's slot, which the next load overwrites; it has to be released
    // below.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (outline > 0) library().fatten(glyph, outline);

    GlyphBitmap result;
    FT_Vector origin{std::lround(shift * unitsPerPixel), 0};
    // On success the bitmap replaces the outline in `glyph`, on failure the outline stays, so the
    // one release below fits both.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        result = {int(drawn.bitmap.width), int(drawn.bitmap.rows), drawn.left, drawn.top};
        for (int row = 0; row < result.height; ++row) {
            // Rows lie `pitch` bytes apart, which can be more than the width; copying them one by
            // one leaves `coverage` without gaps.
            const std::uint8_t* first = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
            result.coverage.insert(result.coverage.end(), first, first + result.width);
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

} // namespace platform
