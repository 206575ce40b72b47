#pragma once

#include <string>

namespace platform {

/// Offers a text to other apps. A desktop has no share sheet to show the heading and subject on, so there the text
/// goes to the clipboard.
void shareText(const std::string& heading, const std::string& subject, const std::string& text);

} // namespace platform
