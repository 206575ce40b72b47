/*
 * Helpers for reading JSON content that refuse unknown keys and give something empty for absent
 * ones.
 */
#include "platform/animation/content_json.h"

namespace platform {

void allowKeys(const Json& object, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) throw ContentError("expected braces, not " + object.dump());
    for (const auto& [key, value] : object.items())
        if (std::ranges::find(known, key) == known.end()) throw ContentError("unknown key \"" + key + "\"");
}

const Json& memberOf(const Json& object, const char* key) {
    // Static because a reference to it is returned; a loop over it runs zero times.
    static const Json nothing = Json::object();
    return object.contains(key) ? object[key] : nothing;
}

std::vector<std::string> namesAt(const Json& object, const char* key) {
    if (!object.contains(key)) return {};
    if (object[key].is_string()) return {object[key].get<std::string>()};
    // Throws when this is not a list of strings.
    return object[key].get<std::vector<std::string>>();
}

} // namespace platform
