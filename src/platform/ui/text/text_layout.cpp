/*
 * Turns a text request into placed glyphs. `layOutText` decodes the text and measures its
 * paragraphs once, then a `Block` wraps them into lines for one size, and `place` shapes each line
 * for its final positions. Widths are kept in ems, which do not depend on the size, so the search
 * for a fitting size can build one block after another from the same measurements.
 */
#include "platform/ui/text/text_layout.h"

#include <fribidi.h>

#include <algorithm>
#include <bit>
#include <limits>

namespace platform {
namespace {

// In ems.
constexpr float lineHeight = 1.2f;
constexpr float rightToLeftLeading = 0.3f; // Arabic reaches further above and below its baseline
constexpr float capitalHeight = 0.71f;
constexpr float slack = 0.001f; // so that a box made from a measured width holds that text

struct Paragraph {
    std::u32string characters;
    bool rightToLeft = false;
    std::vector<float> widthBefore; ///< for each character and for the end, in ems
};

// A run of a paragraph's characters, without the one at `end`. It points into the paragraph, which
// must stay in place for as long as the line is used.
struct Line {
    const Paragraph* paragraph;
    std::size_t begin;
    std::size_t end;

    float width() const { return paragraph->widthBefore[end] - paragraph->widthBefore[begin]; }
};

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = std::uint8_t(text[i++]);
        // The leading ones give the length of the sequence: 0xE2 has three, so two more bytes are
        // due, and 0x7F >> 3 keeps its low four bits.
        const int ones = std::countl_one(lead);
        char32_t character = lead & (0x7F >> ones);
        int missing = ones == 0 ? 0 : ones - 1;
        // A byte that does not continue the sequence is left unread, so the next round takes it as
        // the start of a character of its own.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        // A single leading one marks a continuation byte without a start, and more than four start
        // nothing in UTF-8.
        const bool sound = missing == 0 && ones != 1 && ones <= 4 && character <= 0x10FFFF;
        // Dropping the carriage return leaves one '\n' of a "\r\n", which is where `paragraphsOf`
        // splits.
        if (character != '\r') characters += !sound ? U'\uFFFD' : character == '\t' ? U' ' : character;
    }
    return characters;
}

/// The first letter with a direction of its own decides.
bool readsRightToLeft(const std::u32string& characters) {
    for (char32_t character : characters) {
        const FriBidiCharType type = fribidi_get_bidi_type(character);
        if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
    }
    // Digits and punctuation do not decide, so a text without letters reads from the left.
    return false;
}

Paragraph measure(std::u32string characters, Font font) {
    Paragraph paragraph{std::move(characters)};
    paragraph.rightToLeft = readsRightToLeft(paragraph.characters);
    std::vector<float>& widths = paragraph.widthBefore;
    widths.resize(paragraph.characters.size() + 1);
    for (const ShapedGlyph& glyph : shapeLine(paragraph.characters, font, paragraph.rightToLeft)) {
        // Each advance goes one place past its character and is then summed up: 0.5, 0.6 and 0.4
        // become 0, 0.5, 1.1 and 1.5, so the width of a run is one subtraction. Adding by
        // character allows glyphs in any order, and several for one character.
        widths[glyph.character + 1] += glyph.advance;
    }
    for (std::size_t i = 1; i < widths.size(); ++i)
        widths[i] += widths[i - 1];
    return paragraph;
}

std::vector<Paragraph> paragraphsOf(const TextRequest& request) {
    const std::u32string characters = decode(request.text);
    std::vector<Paragraph> paragraphs;
    // With `<=`, an empty rest still counts: "a\n" gives "a" and an empty paragraph, so blank
    // lines keep their height. After the last one, `begin` is past the size and ends the loop.
    for (std::size_t begin = 0; begin <= characters.size();) {
        const std::size_t end = std::min(characters.find('\n', begin), characters.size());
        paragraphs.push_back(measure(characters.substr(begin, end - begin), request.font));
        begin = end + 1;
    }
    return paragraphs;
}

/// A word is never split: one that is too long has a line to itself.
void wrap(const Paragraph& paragraph, float width, std::vector<Line>& lines) {
    const std::u32string& characters = paragraph.characters;
    Line line{&paragraph, 0, 0};
    for (std::size_t word = characters.find_first_not_of(' '); word != characters.npos;) {
        const std::size_t wordEnd = std::min(characters.find(' ', word), characters.size());
        // The first test keeps a line from being closed before it has a word. The width includes
        // the spaces between: words of 3 and 2 ems with a space of 0.3 do not share a line of 5.
        if (line.end > line.begin && Line{&paragraph, line.begin, wordEnd}.width() > width + slack) {
            lines.push_back(line);
            line.begin = word;
        }
        // Ends at the word, not at the next one, so spaces at a break or at the end add no width
        // and do not shift aligned lines.
        line.end = wordEnd;
        word = characters.find_first_not_of(' ', wordEnd);
    }
    // Also reached without any word, so an empty paragraph makes one empty line.
    lines.push_back(line);
}

/// The lines that the text makes at one size.
class Block {
public:
    Block(const std::vector<Paragraph>& paragraphs, const TextRequest& request, float size)
        : request(&request), size(size) {
        // In ems, the room grows as the letters shrink: 300 units hold 12.5 ems at size 24 and 25
        // at size 12, so each size needs its own wrapping.
        const float room = request.wrap ? request.width / size : std::numeric_limits<float>::infinity();
        for (const Paragraph& paragraph : paragraphs)
            wrap(paragraph, room, lines);
        const bool tall = std::ranges::any_of(paragraphs, &Paragraph::rightToLeft);
        pitch = (lineHeight + (tall ? rightToLeftLeading : 0)) * request.lineSpacing;
        for (const Line& line : lines)
            width = std::max(width, line.width());
        // Line spacing acts only between lines: three at spacing 1 take 1.2 + 2 * 1.2 = 3.6 ems.
        // There is at least one line, as `paragraphsOf` and `wrap` each yield one, so the
        // subtraction cannot wrap round.
        height = lineHeight + pitch * float(lines.size() - 1);
    }

    // The width is tested even after wrapping, as a single long word may still stick out.
    bool fits() const { return (width - slack) * size <= request->width && (height - slack) * size <= request->height; }

    TextLayout place() const {
        TextLayout layout{.size = size,
                          .width = width * size,
                          .height = height * size,
                          .lineCount = int(lines.size()),
                          .rightToLeft = !lines.empty() && lines.front().paragraph->rightToLeft};
        // Y goes up from the block's top, so the first baseline is at -(1.2 + 0.71) / 2 = -0.955
        // ems, or -19.1 units at size 20.
        float baseline = -(lineHeight + capitalHeight) / 2; // capitals stand in the middle of their line
        for (const Line& line : lines) {
            const bool rightToLeft = line.paragraph->rightToLeft;
            // Alignment 0 means the side where reading starts. `cornerOf` does the same for the
            // whole block, and the two have to agree.
            const float alignment = rightToLeft && request->alignment == 0 ? 1 : request->alignment;
            const float left = (width - line.width()) * alignment;
            const std::u32string characters = line.paragraph->characters.substr(line.begin, line.end - line.begin);
            // `measure` kept only the advances of the whole paragraph, so each line is shaped by
            // itself to get positions within that line.
            for (const ShapedGlyph& glyph : shapeLine(characters, request->font, rightToLeft)) {
                layout.glyphs.push_back({glyph.id, (left + glyph.x) * size, (baseline + glyph.y) * size});
            }
            baseline -= pitch;
        }
        return layout;
    }

private:
    const TextRequest* request;
    float size;
    std::vector<Line> lines;
    float pitch = 0; // in ems, as are the next two
    float width = 0;
    float height = 0;
};

float largestFittingSize(const std::vector<Paragraph>& paragraphs, const TextRequest& request) {
    if (Block(paragraphs, request, request.size).fits()) return request.size;
    float fitting = 0;
    float tooLarge = request.size;
    // Eight halvings narrow the range to 1/256 of the asked size, about 0.09 for 24. `fitting`
    // only takes sizes that passed the test, and stays 0 if none did.
    for (int halving = 0; halving < 8; ++halving) {
        const float size = (fitting + tooLarge) / 2;
        (Block(paragraphs, request, size).fits() ? fitting : tooLarge) = size;
    }
    return fitting;
}

} // namespace

TextLayout layOutText(const TextRequest& request) {
    if (request.text.empty() || request.size <= 0) return {};
    const std::vector<Paragraph> paragraphs = paragraphsOf(request);
    const float size = request.shrink ? largestFittingSize(paragraphs, request) : request.size;
    // Size 0 means that no tried size fitted, as in a box without width. The result is then empty,
    // and `Block` never divides by 0.
    return size > 0 ? Block(paragraphs, request, size).place() : TextLayout{};
}

// The reference is to the cache's own layout, which the next differing request replaces.
const TextLayout& CachedTextLayout::of(TextRequest request) {
    if (request != last) {
        layout = layOutText(request);
        last = std::move(request);
    }
    return layout;
}

} // namespace platform
