#pragma once

// The few text operations by which the console reads a typed line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::console {

std::string lowered(std::string text);
std::string uppered(std::string text);
/// The text with every occurrence of `part` taken out.
std::string withoutAll(std::string text, std::string_view part);
/// The pieces between runs of anything but digits: "give ammo 10" gives "", "10", and "give 10 ammo" gives "", "10", "".
std::vector<std::string> digitPieces(std::string_view text);
/// A piece that is a whole number an int holds; nothing for an empty piece or one too large.
std::optional<int> wholeNumber(std::string_view piece);

} // namespace game::console
