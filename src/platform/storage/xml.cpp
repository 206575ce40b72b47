/*
 * Parses XML text with pugixml and copies the result into plain structs that own their strings, so
 * nothing refers to the parser's memory afterwards. A text with an error still gives what was read
 * before it: the unfinished last child of the root is cut off first, then the rest is copied.
 */
#include "platform/storage/xml.h"

#include <algorithm>
#include <fmt/core.h>
#include <pugixml.hpp>

namespace platform {
namespace {

// The root is depth 0, so 65 nested levels pass and the 66th fails. The limit bounds the recursion
// of copyElement.
constexpr int maxDepth = 64;
// By default pugixml drops text that is only white space; here the blank in "<a> <b/></a>" is
// kept.
constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

/// False when the elements nest too deeply.
bool copyElement(pugi::xml_node node, XmlElement& element, int depth) {
    if (depth > maxDepth) return false;
    element.name = node.name();
    for (pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (pugi::xml_node inner : node.children()) {
        if (inner.type() != pugi::node_element) {
            element.text += inner.value();
            continue;
        }
        XmlElement child;
        if (!copyElement(inner, child, depth + 1)) return false;
        // Must come before the move below, which empties the child. "<a>x<b>y</b>z</a>" gives a
        // the text "xyz".
        element.text += child.text;
        element.children.push_back(std::move(child));
    }
    return true;
}

bool isWellFormedElement(std::string_view text) {
    pugi::xml_document document;
    return document.load_buffer(text.data(), text.size(), parseOptions);
}

/// The parser keeps the element in which it stopped; its text or attributes may be cut short.
void dropUnfinishedChild(pugi::xml_node root, std::string_view textBeforeError) {
    pugi::xml_node last = root.last_child();
    if (last.type() != pugi::node_element) return;
    // The offset points at the element's name, one past its bracket.
    const size_t openingBracket = last.offset_debug() - 1;
    const std::string_view wholeTags = textBeforeError.substr(0, textBeforeError.rfind('>') + 1);
    // In "<a><b>1</b><c>2</d></a>" the parser stops at "</d". The last whole tag before that is
    // "<c>", which does not parse alone, so c goes and b stays.
    if (openingBracket >= wholeTags.size() || !isWellFormedElement(wholeTags.substr(openingBracket)))
        root.remove_child(last);
}

} // namespace

std::optional<std::string> XmlElement::attribute(std::string_view attributeName) const {
    // With duplicate names the first one wins.
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return value;
    return std::nullopt;
}

XmlDocument parseXml(std::string_view text) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(text.data(), text.size(), parseOptions);

    XmlDocument document;
    if (!result) {
        const std::string_view before = text.substr(0, result.offset + 1);
        document.error = fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, result.description());
        dropUnfinishedChild(parsed.document_element(), before);
    }
    // Without a root element the copy succeeds and leaves the name empty. A failed copy keeps the
    // children finished before the deep one.
    if (!copyElement(parsed.document_element(), document.root, 0)) document.error = "the elements nest too deeply";
    return document;
}

} // namespace platform
