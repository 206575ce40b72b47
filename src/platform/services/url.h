#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {

/// Whether `url` is one of these schemes (given in lower case), "://" and more, with no control character in it.
bool hasScheme(std::string_view url, std::initializer_list<std::string_view> schemes);

} // namespace platform
