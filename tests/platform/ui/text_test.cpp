/*
 * Lays out short strings and checks the sizes, line counts and glyph lists that come back; nothing
 * is drawn. Expected values come mostly from other layouts, such as the width of two words or the
 * glyph of one letter, so few numbers depend on the metrics of a font. WorldText is checked in
 * metres, its layout's width times unitSize.
 */
#include "platform/ui/text.h"
#include "platform/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

// Face and index share one number, so equal indices in two faces stay apart: face 1, index 5 gives
// 65541.
std::vector<unsigned> glyphsOf(const std::string& text) {
    std::vector<unsigned> glyphs;
    for (const PlacedGlyph& glyph : layOutText({.text = text}).glyphs)
        glyphs.push_back(glyph.id.face << 16 | glyph.id.index);
    return glyphs;
}

TEST(TextLayouts, LinesBreakAtBlanksAndAtLineFeeds) {
    const float twoWords = layOutText({.text = "rope rope"}).width;
    // The limit holds just two words, so the lines are "rope rope", "rope", an empty one between
    // the two line feeds, and "rope".
    const TextLayout layout = layOutText({.text = "rope rope rope\n\nrope", .width = twoWords, .wrap = true});
    EXPECT_EQ(layout.lineCount, 4);
    EXPECT_NEAR(layout.width, twoWords, 0.01f);
    EXPECT_EQ(layout.size, 24);
}

TEST(TextLayouts, TextShrinksUntilItFitsAndNoFurther) {
    for (const char* text : {"Einstellungsmöglichkeiten", "A caption that is far too long for its button",
                             "اختر المرحلة ثم اضغط على الزر للبدء الآن"}) {
        const TextLayout layout =
            layOutText({.text = text, .size = 40, .width = 160, .height = 50, .wrap = true, .shrink = true});
        EXPECT_LE(layout.width, 160.1f) << text;
        EXPECT_LE(layout.height, 50.1f) << text;
        // Half a unit larger and with shrinking off, the text must overflow one way or the other,
        // or the size found above was smaller than needed.
        const TextLayout larger = layOutText({.text = text, .size = layout.size + 0.5f, .width = 160, .wrap = true});
        EXPECT_TRUE(larger.width > 160 || larger.height > 50) << text;
    }
}

// A board in the world has room for so many metres of words, and a translation may run longer than its English.
TEST(WorldTexts, ALineWiderThanTheLimitIsDrawnSmallerAndAShorterOneKeepsItsSize) {
    WorldText board;
    board.fontSize = 32;
    board.unitSize = 0.003f;
    board.maxWidth = 1.8f;
    const auto metresWide = [&](const TextLayout& layout) { return layout.width * board.unitSize; };

    board.text = "Space jumps, again in the air.";
    EXPECT_EQ(board.layout().size, board.fontSize);

    board.text = "Leertaste springt, in der Luft noch einmal, und gehalten";
    // At full size the line must be too wide, or the checks below would prove nothing.
    ASSERT_GT(metresWide(layOutText({.text = board.text, .font = board.font, .size = board.fontSize})), board.maxWidth);
    EXPECT_LT(board.layout().size, board.fontSize);
    EXPECT_LE(metresWide(board.layout()), board.maxWidth);
    EXPECT_GT(metresWide(board.layout()), board.maxWidth * 0.97f) << "no smaller than it must be";
}

TEST(TextLayouts, ArabicIsJoinedAndRunsFromTheRightWithNumbersUnturned) {
    const std::vector<unsigned> word = glyphsOf("سلم");
    EXPECT_EQ(std::ranges::count(word, glyphsOf("س")[0]), 0) << "the first letter keeps its isolated form";

    // The digits end the string but come first in the glyph list, still 1 before 2, with the
    // word's glyphs after them.
    std::vector<unsigned> expected = glyphsOf("12");
    expected.insert(expected.end(), word.begin(), word.end());
    EXPECT_EQ(glyphsOf("سلم12"), expected);
}

TEST(TextLayouts, WrappedArabicBeginsOnTheTopLine) {
    const TextLayout layout = layOutText({.text = "سلم 12", .width = 1, .wrap = true});
    ASSERT_EQ(layout.lineCount, 2);
    // The number is the second line, so the smallest y must be its "1": y grows upwards.
    const auto lowest = std::ranges::min(layout.glyphs, {}, &PlacedGlyph::y);
    EXPECT_EQ(lowest.id.index, layOutText({.text = "1"}).glyphs[0].id.index);
}

TEST(TextLayouts, EveryFontHasGlyphsForOtherScriptsAndSurvivesBadBytes) {
    for (const Font font : {Font::body, Font::bold, Font::display}) {
        // The last three bytes are no valid UTF-8: a stray 0xff and a three-byte character cut
        // short. Glyph 0 is a font's mark for a missing character.
        const TextLayout layout = layOutText({.text = "Ağß Уровень Ω مرحلة स्तर ด่าน ★ \xff\xe2\x82", .font = font});
        EXPECT_GT(layout.glyphs.size(), 25u);
        for (const PlacedGlyph& glyph : layout.glyphs)
            EXPECT_NE(glyph.id.index, 0u);
    }
}

} // namespace
} // namespace platform
