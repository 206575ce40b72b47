#pragma once

#include "core/value.h"

#include <nlohmann/json.hpp>

namespace bake::people {

inline constexpr vec3 right{1, 0, 0};
inline constexpr vec3 up{0, 1, 0};
inline constexpr vec3 forward{0, 0, 1};
inline constexpr float fullCircle = 2 * pi;

inline quat turnAbout(vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

/// The shortest turn that points one direction along another.
inline quat turnBetween(vec3 from, vec3 to) { return quat(glm::normalize(from), glm::normalize(to)); }

inline vec3 directionOr(vec3 v, vec3 fallback) { return glm::length(v) > 1e-9f ? glm::normalize(v) : fallback; }

/// The unit vector nearest to `v` that is square to the unit vector `axis`.
inline vec3 squareTo(vec3 v, vec3 axis) { return directionOr(v - axis * glm::dot(v, axis), forward); }

/// A cubic from `a` to `b` with the given slopes per unit of `t`.
template <class T>
T cubic(T a, T slopeA, T b, T slopeB, float t) {
    const float rest = 1 - t;
    return glm::mix(a, b, t * t * (3 - 2 * t)) + slopeA * (t * rest * rest) - slopeB * (t * t * rest);
}

/// Reads one to three numbers; those left out are 0.
inline vec3 readVector(const Json& value) {
    if (value.is_number()) return {value.get<float>(), 0, 0};
    if (!value.is_array() || value.size() > 3) throw std::runtime_error("not a vector: " + value.dump());
    vec3 result{0};
    for (size_t i = 0; i < value.size(); ++i)
        result[int(i)] = value[i].get<float>();
    return result;
}

inline vec3 readVector(const Json& owner, const char* key, vec3 fallback) {
    return owner.contains(key) ? readVector(owner[key]) : fallback;
}

/// The entry of a table of named things; `kind` words the error.
inline const Json& named(const Json& table, const std::string& name, const char* kind) {
    if (!table.contains(name)) throw std::runtime_error(std::string("unknown ") + kind + " \"" + name + "\"");
    return table[name];
}

} // namespace bake::people
