/*
 * Pairs a JSON node with the path that leads to it, so that a failed check can name the place in
 * the recipe. Indexing by key or number returns a new Value with a longer path, and as() checks
 * the type before it reads. The node is only pointed at, never copied, so the document must
 * outlive its Values.
 */
#include "core/value.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/gtc/color_space.hpp>
#include <nlohmann/json.hpp>

namespace bake {

bool Value::has(std::string_view key) const { return data->contains(std::string(key)); }

Value Value::operator[](std::string_view key) const {
    if (!has(key)) fail(fmt::format("\"{}\" is missing", key));
    // Key "size" under "parts[2]" gives "parts[2].size"; at the root, where the place is empty,
    // the dot is left out.
    return {data->at(std::string(key)), fmt::format("{}{}{}", place, place.empty() ? "" : ".", key)};
}

Value Value::operator[](size_t index) const {
    // The list check comes first because an object has a size too. Index 2 in a list of two
    // reports "expected a list of at least 3".
    if (!isList() || index >= size()) fail(fmt::format("expected a list of at least {}", index + 1));
    return {data->at(index), fmt::format("{}[{}]", place, index)};
}

size_t Value::size() const { return data->size(); }

std::vector<Value> Value::items() const {
    if (!isList()) fail("expected a list");
    std::vector<Value> result;
    for (size_t index = 0; index < size(); ++index)
        result.push_back((*this)[index]);
    return result;
}

std::vector<Value> Value::items(std::string_view key) const {
    // Only an absent key counts as an empty list; a key that holds something else still throws.
    return has(key) ? (*this)[key].items() : std::vector<Value>();
}

std::vector<std::pair<std::string, Value>> Value::members() const {
    if (!isObject()) fail("expected an object");
    std::vector<std::pair<std::string, Value>> result;
    for (const auto& member : data->items())
        result.emplace_back(member.key(), (*this)[member.key()]);
    return result;
}

bool Value::isNumber() const { return data->is_number(); }
bool Value::isText() const { return data->is_string(); }
bool Value::isList() const { return data->is_array(); }
bool Value::isObject() const { return data->is_object(); }

template <class T>
T Value::as() const {
    if constexpr (std::is_same_v<T, bool>) {
        if (!data->is_boolean()) fail("expected true or false");
    } else if constexpr (std::is_same_v<T, int>) {
        // A number written as 2.0 is parsed as floating point and is refused here, whereas a plain
        // 2 is also accepted as a float.
        if (!data->is_number_integer()) fail("expected a whole number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!isText()) fail("expected a text");
    } else if constexpr (std::is_same_v<T, float>) {
        if (!isNumber()) fail("expected a number");
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return data->get<T>();
    } else {
        // One number fills every component: 2 read as a vec3 gives (2, 2, 2). A list must match
        // the vector's length exactly.
        if (isNumber()) return T(as<float>());
        if (!isList() || int(size()) != T::length()) fail(fmt::format("expected a list of {} numbers", T::length()));
        T vector;
        for (int index = 0; index < T::length(); ++index)
            vector[index] = (*this)[index].template as<float>();
        return vector;
    }
}

// The template's body is visible only in this source file, so each type that other files ask for
// needs an instantiation here, or linking fails.
template bool Value::as() const;
template int Value::as() const;
template float Value::as() const;
template std::string Value::as() const;
template vec2 Value::as() const;
template vec3 Value::as() const;
template vec4 Value::as() const;

vec4 Value::asColour() const {
    const std::string text = as<std::string>();
    // All digits are checked beforehand because std::stoi stops quietly at the first bad character
    // and would read "1g" as 1.
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!wellFormed) fail(fmt::format("\"{}\" is not a colour like \"#ff8800\"", text));
    vec4 colour(1);
    // Integer division gives 3 channels for 7 characters and 4 for 9, so alpha stays 1 when it is
    // not written. In "#ff8800", channel 1 reads "88" from offset 3, which is 136 / 255 or about
    // 0.53.
    for (size_t channel = 0; channel < text.size() / 2; ++channel)
        colour[channel] = std::stoi(text.substr(1 + 2 * channel, 2), nullptr, 16) / 255.f;
    // Only red, green and blue are converted; alpha passes through unchanged.
    return glm::convertSRGBToLinear(colour);
}

// Going through members() means that anything but an object is refused as well. The error is
// raised on the offending entry, so its place includes the unknown key.
void Value::allowOnly(const std::vector<std::string_view>& keys) const {
    for (const auto& [key, value] : members())
        if (std::ranges::find(keys, key) == keys.end())
            value.fail(fmt::format("unknown key; known here: {}", fmt::join(keys, ", ")));
}

void Value::fail(const std::string& reason) const {
    throw std::runtime_error(place.empty() ? reason : place + ": " + reason);
}

} // namespace bake
