#pragma once

#include "platform/data/asset.h"
#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/shapes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

/// Triangles. Fill the arrays, then call `changed`; that may be done every frame. The assets "cube", "sphere" and
/// "quad" (facing -z) are 1 across; "cylinder" and "capsule" 1 across and 2 high; "plane" 10 across, facing up.
/// Any other name is a model's.
struct Mesh : Resource {
    /// A run of `indices` that is drawn with one material slot.
    struct Part {
        int first = 0;
        int count = 0;
    };

    static constexpr int maxBones = 64;

    std::vector<Vec3> positions;
    // Each of these is empty, or as long as `positions`.
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors; ///< Linear, as in model files: see `toLinear`.
    std::vector<std::array<std::uint8_t, 4>> boneIndices;
    std::vector<std::array<float, 4>> boneWeights;

    std::vector<std::uint32_t> indices; ///< Three for each triangle, clockwise seen from the front.
    std::vector<Part> parts;            ///< None means one, of all indices.
    std::vector<Mat4> bindPoses;        ///< From the mesh's space to each bone's.

    /// Works out the bounds and has the mesh drawn anew. Arrays that do not fit each other are a fault.
    void changed();
    /// Averages the faces that meet at each vertex.
    void computeNormals();
    /// Empties the arrays.
    void clear();

    const Bounds& bounds() const { return bounds_; }
    int partCount() const { return parts.empty() ? 1 : static_cast<int>(parts.size()); }
    Part part(int index) const { return parts.empty() ? Part{0, static_cast<int>(indices.size())} : parts[index]; }
    /// Differs after each `changed`, and from that of any other mesh. 0 until then, and such a mesh is not drawn.
    std::uint64_t revision() const { return revision_; }

    /// The same surface with about a third of the triangles, for a skinned body seen small or casting a shadow. Made
    /// when first asked for, and again after a change.
    const Mesh& coarser() const;

    /// The copy on the graphics card, made when first drawn.
    mutable std::shared_ptr<void> uploaded;

private:
    Bounds bounds_;
    std::uint64_t revision_ = 0;
    mutable std::shared_ptr<const Mesh> coarser_;
    mutable std::uint64_t coarserOf_ = 0; ///< The revision that `coarser_` was made from.
};

/// Between colours as displayed and amounts of light. Alpha is kept; channels below 0 become 0.
Color toLinear(Color displayed);
Color toDisplay(Color linear);

/// The box along the axes that holds `bounds` once it is placed.
Bounds transformed(const Bounds& bounds, const Mat4& place);

} // namespace platform
