#pragma once

// What the readers of controllers and of written clips share.

#include "platform/scene/log.h"

#include <nlohmann/json.hpp>

namespace platform {

/// Keeps the order of keys, which is the order of states and transitions.
using OrderedJson = nlohmann::ordered_json;

/// Runs `read`, and turns whatever goes wrong into a ContentError that begins with `place`.
auto readingAt(std::string_view place, auto&& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", place, error.what()));
    }
}

OrderedJson parseContent(const std::string& file);
/// Throws unless `object` is an object with no keys but these.
void allowKeys(const OrderedJson& object, std::initializer_list<std::string_view> known);
/// An empty object when `object` lacks the key.
const OrderedJson& memberOf(const OrderedJson& object, const char* key);
/// One name, a list of names, or none when `object` lacks the key.
std::vector<std::string> namesAt(const OrderedJson& object, const char* key);

} // namespace platform
