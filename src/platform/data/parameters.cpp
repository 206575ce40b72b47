#include "platform/data/parameters.h"

#include <algorithm>

namespace platform {
namespace {

/// The value that a string such as "$label" stands for, or null.
const Json* wholeValue(const Json& json, const Json& parameters) {
    const auto* text = json.get_ptr<const std::string*>();
    if (!text || !text->starts_with('$')) return nullptr;
    const auto found = parameters.find(text->substr(1));
    return found == parameters.end() ? nullptr : &*found;
}

bool hasPlaceholder(const std::string& text) { return text.find("${") != text.npos; }

std::string interpolate(std::string text, const Json& parameters) {
    for (auto open = text.find("${"); open != text.npos; open = text.find("${", open)) {
        const auto close = text.find('}', open);
        if (close == text.npos) break;
        const auto found = parameters.find(text.substr(open + 2, close - open - 2));
        if (found == parameters.end()) {
            open = close;
            continue;
        }
        const std::string value = found->is_string() ? found->get<std::string>() : found->dump();
        text.replace(open, close - open + 1, value);
        open += value.size();
    }
    return text;
}

} // namespace

Json withParameters(const Json& json, const Json& parameters) {
    if (const Json* value = wholeValue(json, parameters)) return *value;
    if (json.is_string()) return interpolate(json.get<std::string>(), parameters);
    if (json.is_array()) {
        Json list = Json::array();
        for (const Json& element : json)
            list.push_back(withParameters(element, parameters));
        return list;
    }
    if (!json.is_object()) return json;
    const auto& members = json.get_ref<const Json::object_t&>();
    // Keys that no parameter goes into stay as distinct as the file had them, so each member is put at the end
    // without a search through those before it.
    const bool keysStay =
        std::ranges::none_of(members, [](const auto& member) { return hasPlaceholder(member.first); });
    Json record = Json::object();
    auto& copied = record.get_ref<Json::object_t&>();
    for (const auto& [key, value] : members) {
        const Json* whole = wholeValue(value, parameters);
        if (whole && whole->is_null()) continue;
        if (keysStay)
            copied.emplace_back(key, withParameters(value, parameters));
        else
            record[interpolate(key, parameters)] = withParameters(value, parameters);
    }
    return record;
}

} // namespace platform
