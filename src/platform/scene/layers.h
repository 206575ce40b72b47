#pragma once

// Layers and tags are named in content/project.json.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int layerCount = 32;
inline constexpr int defaultLayer = 0;
inline constexpr int ignoreRaycastLayer = 2;

/// -1 when there is no layer of that name.
int layerNamed(std::string_view name);
std::string layerName(int layer);
bool isKnownTag(std::string_view tag);

/// A set of layers. In content: ["Default", "Enemy"], or "*" for all and "!Name" to take one out: ["*", "!UI"].
class LayerMask {
public:
    std::uint32_t bits = 0;

    static const LayerMask none, all;
    /// What casts and overlaps use unless told otherwise: all but "Ignore Raycast".
    static const LayerMask castable;

    static constexpr LayerMask only(int layer) { return {layer >= 0 && layer < layerCount ? 1u << layer : 0}; }
    static LayerMask named(std::initializer_list<std::string_view> names);

    constexpr bool contains(int layer) const { return (bits & only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::none{0}, LayerMask::all{~0u}, LayerMask::castable{~(1u << ignoreRaycastLayer)};

} // namespace platform
