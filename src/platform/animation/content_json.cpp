#include "platform/animation/content_json.h"

#include "platform/data/content.h"

namespace platform {

OrderedJson parseContent(const std::string& file) {
    return OrderedJson::parse(readContent(file), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

void allowKeys(const OrderedJson& object, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) throw ContentError("expected braces, not " + object.dump());
    for (const auto& [key, value] : object.items())
        if (std::ranges::find(known, key) == known.end()) throw ContentError("unknown key \"" + key + "\"");
}

const OrderedJson& memberOf(const OrderedJson& object, const char* key) {
    static const OrderedJson nothing = OrderedJson::object();
    return object.contains(key) ? object[key] : nothing;
}

std::vector<std::string> namesAt(const OrderedJson& object, const char* key) {
    if (!object.contains(key)) return {};
    if (object[key].is_string()) return {object[key].get<std::string>()};
    return object[key].get<std::vector<std::string>>();
}

} // namespace platform
