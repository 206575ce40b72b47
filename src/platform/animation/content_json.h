#pragma once

// What the readers of controllers and of written clips share.

#include "platform/data/json.h"

namespace platform {

/// Runs `read`, and turns whatever goes wrong into a ContentError that begins with `place`.
auto readingAt(std::string_view place, auto&& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", place, error.what()));
    }
}

/// Throws unless `object` is an object with no keys but these.
void allowKeys(const Json& object, std::initializer_list<std::string_view> known);
/// An empty object when `object` lacks the key.
const Json& memberOf(const Json& object, const char* key);
/// One name, a list of names, or none when `object` lacks the key.
std::vector<std::string> namesAt(const Json& object, const char* key);

} // namespace platform
