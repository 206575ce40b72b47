#include "platform/data/parameters.h"

namespace platform {
namespace {

/// The value that a string such as "$label" stands for, or null.
const Json* wholeValue(const Json& json, const Json& parameters) {
    const auto* text = json.get_ptr<const std::string*>();
    if (!text || !text->starts_with('$')) return nullptr;
    const auto found = parameters.find(text->substr(1));
    return found == parameters.end() ? nullptr : &*found;
}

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
    Json record = Json::object();
    for (const auto& [key, value] : json.items()) {
        const Json* whole = wholeValue(value, parameters);
        if (!whole || !whole->is_null()) record[interpolate(key, parameters)] = withParameters(value, parameters);
    }
    return record;
}

} // namespace platform
