#pragma once

#include <string>

namespace platform {

/// Offers a text to other apps.
using SharePlugin = void (*)(const std::string& heading, const std::string& subject, const std::string& text);

/// Null for an unknown name. There is one, "clipboard", which has no share sheet to show the heading and subject on.
SharePlugin findSharePlugin(const std::string& name);

} // namespace platform
