/*
 * Tests the scheme of an address without regard to upper or lower case.
 */
#include "platform/services/url.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool hasScheme(std::string_view url, std::initializer_list<std::string_view> schemes) {
    const size_t end = url.find("://");
    if (end == url.npos || end + 3 == url.size()) return false;
    if (std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c); })) return false;
    return std::ranges::any_of(schemes, [&](std::string_view scheme) {
        return std::ranges::equal(url.substr(0, end), scheme, {}, [](unsigned char c) { return std::tolower(c); });
    });
}

} // namespace platform
