#pragma once

#include "core/maths.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

using Json = nlohmann::ordered_json;

/// A place in a recipe, valid as long as the Recipe is. Whatever is missing or of the wrong type throws an error that
/// names the place: `parts[2].size: expected a list of 3 numbers`.
class Value {
public:
    Value(const Json& json, std::string place) : data(&json), place(std::move(place)) {}

    bool has(std::string_view key) const;
    Value operator[](std::string_view key) const;
    Value operator[](size_t index) const;
    size_t size() const;

    /// The entries of a list.
    std::vector<Value> items() const;
    /// The entries of the list under `key`; none if it is absent.
    std::vector<Value> items(std::string_view key) const;
    /// The entries of an object, in the order written.
    std::vector<std::pair<std::string, Value>> members() const;

    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isObject() const;

    /// T is bool, int, float, std::string, vec2, vec3 or vec4. One number fills a whole vector.
    template <class T>
    T as() const;
    template <class T>
    T get(std::string_view key) const {
        return (*this)[key].as<T>();
    }
    template <class T>
    T get(std::string_view key, T fallback) const {
        return has(key) ? get<T>(key) : fallback;
    }
    /// "#rrggbb" or "#rrggbbaa" in sRGB, as a linear colour.
    vec4 asColour() const;

    /// Catches misspelt keys.
    void allowOnly(const std::vector<std::string_view>& keys) const;
    [[noreturn]] void fail(const std::string& reason) const;

    const Json& json() const { return *data; }

private:
    const Json* data;
    std::string place;
};

} // namespace bake
