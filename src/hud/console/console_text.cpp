/*
 * Folds case, removes a word, splits text at its digits and reads a number, without shared state;
 * the pieces from digitPieces can go straight into wholeNumber, which refuses the empty ones.
 */
#include "hud/console/console_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game::console {

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string uppered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string withoutAll(std::string text, std::string_view part) {
    // An empty part is found at every position and erasing it changes nothing, so the loop below
    // would never end.
    if (part.empty()) return text;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

std::vector<std::string> digitPieces(std::string_view text) {
    // One piece exists from the start, so back() is valid here and in callers even for empty text.
    std::vector<std::string> pieces(1);
    bool inSeparator = false;
    for (const char c : text) {
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (digit) {
            pieces.back() += c;
        } else if (!inSeparator) {
            pieces.emplace_back();
        }
        inSeparator = !digit;
    }
    return pieces;
}

std::optional<int> wholeNumber(std::string_view piece) {
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The check on end refuses a piece such as "12a", which from_chars alone would read as 12.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

} // namespace game::console
