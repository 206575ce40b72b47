#pragma once

#include "platform/math/matrix.h"

#include <tiny_gltf.h>

namespace platform {

/// A binary glTF file. Everything here checks what it reads, and throws ContentError.
class GltfFile {
public:
    /// Images are left encoded.
    explicit GltfFile(const std::string& file);

    tinygltf::Model data;

    /// An accessor's elements. Components that it lacks are those of (0, 0, 0, 1).
    std::vector<Vec4> read(int accessor) const;
    std::vector<std::uint32_t> readIndices(int accessor) const;
    /// In the game's coordinates.
    std::vector<Mat4> readMatrices(int accessor) const;

private:
    /// All components of all elements; `width` is set to the number in each.
    std::vector<double> readNumbers(int accessor, int& width) const;
};

[[noreturn]] void throwBadGltfIndex(const char* what, int index);

/// An element of one of the file's lists.
template <class T>
const T& gltfItem(const std::vector<T>& items, int index, const char* what) {
    if (index < 0 || index >= std::ssize(items)) throwBadGltfIndex(what, index);
    return items[index];
}

// glTF is right-handed and the game is left-handed: x is negated.

constexpr Vec3 pointFromGltf(Vec4 v) { return {-v.x, v.y, v.z}; }
constexpr Quat rotationFromGltf(Vec4 v) { return {v.x, -v.y, -v.z, v.w}; }
Mat4 matrixFromGltf(const double* numbers);

} // namespace platform
