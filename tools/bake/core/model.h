#pragma once

#include "core/maths.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Marks an index that refers to nothing.
inline constexpr int none = -1;

/// sRGB pixels, the top row first. Texture coordinate (0, 0) is the top left corner; textures repeat.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<glm::u8vec4> pixels;
};

struct Material {
    std::string name;
    std::string shader; ///< "toon", "unlit", "see-through"...; empty for "lit"
    vec4 colour{1};     ///< linear; multiplies vertex colour and texture
    vec3 emissive{0};   ///< linear
    int texture = none; ///< in Model::images
    int emissiveTexture = none;
    float roughness = 0.9f;
    bool doubleSided = false;
};

struct Vertex {
    vec3 position{0};
    vec3 normal{0, 1, 0};
    vec4 colour{1};        ///< linear
    vec2 uv{0};            ///< written only if the material has a texture
    glm::u8vec4 joints{0}; ///< in Skin::joints; written only for a skinned node
    vec4 weights{1, 0, 0, 0};
};

/// Triangles of one material. They are clockwise from outside: cross(b - a, c - a) points outward.
struct Primitive {
    int material = none; ///< in Model::materials
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

struct Node {
    std::string name;
    int parent = none; ///< in Model::nodes
    vec3 position{0};
    quat rotation = noRotation;
    vec3 scale{1};
    std::vector<Primitive> mesh; ///< empty for a bone or an anchor
    int skin = none;             ///< in Model::skins
};

/// The bind pose is the pose in which the nodes are given.
struct Skin {
    std::vector<int> joints; ///< in Model::nodes
};

/// Keys of one node, blended linearly. A list is either empty or as long as `times`.
struct Track {
    int node = none;
    std::vector<float> times; ///< seconds, rising
    std::vector<vec3> positions;
    std::vector<quat> rotations;
    std::vector<vec3> scales;
};

struct Animation {
    std::string name;
    std::vector<Track> tracks;
    std::string extras; ///< a JSON object as text, or empty
};

/// What one glTF file holds, in the game's coordinates.
struct Model {
    std::vector<Node> nodes;
    std::vector<Material> materials;
    std::vector<Image> images;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

/// Writes a standard, right-handed binary glTF file: x is negated, and winding and rotations follow.
void writeGlb(const Model& model, const std::filesystem::path& file);

} // namespace bake
