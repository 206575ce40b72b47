#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Without the blanks and line breaks at its ends.
inline std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

} // namespace platform
