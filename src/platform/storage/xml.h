#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text; ///< all text inside the element, that of its descendants included
    std::vector<XmlElement> children;

    std::optional<std::string> attribute(std::string_view attributeName) const;
};

struct XmlDocument {
    XmlElement root;   ///< nameless when there is none
    std::string error; ///< empty for a well-formed text; otherwise the line and the reason
};

/// Of a text that is not well-formed, the result holds the root and those of its children that closed before the error.
XmlDocument parseXml(std::string_view text);

} // namespace platform
