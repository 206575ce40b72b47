/*
 * Keeps a mesh's derived data in step with its arrays, and converts colours and boxes. `changed`
 * checks the arrays, measures the bounds and hands out a new revision, by which `coarser` knows
 * whether its cached copy still fits. `computeNormals` and `clear` alter the arrays without
 * announcing it, so `changed` has to follow them before the mesh is drawn.
 */
#include "platform/render/mesh.h"

#include "platform/render/coarser_mesh.h"

namespace platform {
namespace {

Color raised(Color color, float power) {
    // Channels above 1 are not capped: 2 becomes about 4.6 at a power of 2.2.
    const auto channel = [power](float value) { return value == 1 ? 1 : std::pow(std::max(value, 0.0f), power); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

void check(const Mesh& mesh) {
    const std::size_t count = mesh.positions.size();
    for (std::size_t size : {mesh.normals.size(), mesh.uvs.size(), mesh.colors.size(), mesh.boneIndices.size()})
        if (size != 0 && size != count) throwFault("a mesh's vertex arrays differ in length");
    if (mesh.boneWeights.size() != mesh.boneIndices.size()) throwFault("a mesh's bone arrays differ in length");
    if (mesh.bindPoses.size() > Mesh::maxBones) throwFault("a mesh has too many bones");
    for (auto bones : mesh.boneIndices)
        if (std::ranges::max(bones) >= Mesh::maxBones) throwBadIndex(std::ranges::max(bones), Mesh::maxBones);
    for (std::uint32_t index : mesh.indices)
        if (index >= count) throwBadIndex(static_cast<int>(index), static_cast<int>(count));
    for (Mesh::Part part : mesh.parts) {
        if (part.first < 0 || part.count < 0 || part.first + part.count > std::ssize(mesh.indices))
            throwFault("a mesh's part lies outside its indices");
    }
}

} // namespace

void Mesh::changed() {
    static std::uint64_t lastRevision = 0;
    uploaded.reset();
    // Reset before the check, so that a mesh which fails it is left at revision 0 and is not
    // drawn.
    revision_ = 0;
    check(*this);
    revision_ = ++lastRevision;
    bounds_ = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
    for (Vec3 position : positions)
        bounds_ = bounds_.including(position);
}

void Mesh::computeNormals() {
    normals.assign(positions.size(), {});
    // Faults on a bad index before the loop below uses it.
    check(*this);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 first = positions[indices[i]];
        // Left at its full length, twice the triangle's area, so that large faces weigh more in
        // the average.
        const Vec3 face = cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            normals[indices[corner]] += face;
    }
    // A vertex that no triangle uses, or whose faces cancel out, has no direction to scale and
    // gets up.
    for (Vec3& normal : normals)
        normal = normal.length() > 0 ? normal / normal.length() : Vec3::up;
}

const Mesh& Mesh::coarser() const {
    constexpr float kept = 0.35f; // Of the triangles.
    if (!coarser_ || coarserOf_ != revision_) {
        coarser_ = std::make_shared<const Mesh>(coarserMesh(*this, kept));
        coarserOf_ = revision_;
    }
    return *coarser_;
}

void Mesh::clear() {
    std::string kept = std::move(name);
    *this = {};
    name = std::move(kept);
}

Color toLinear(Color displayed) { return raised(displayed, 2.2f); }

Color toDisplay(Color linear) { return raised(linear, 1 / 2.2f); }

Bounds transformed(const Bounds& bounds, const Mat4& place) {
    const Vec3 size = bounds.size();
    Vec3 placedSize;
    // Absolute values add up each axis's reach whatever its sign: a box of 2 by 1 by 1 turned 45
    // degrees about y gets 0.71 * 2 + 0.71 * 1 = 2.12 in x.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            placedSize[row] += std::abs(place.at(row, column)) * size[column];
    return Bounds::around(place.transformPoint(bounds.center()), placedSize);
}

} // namespace platform
