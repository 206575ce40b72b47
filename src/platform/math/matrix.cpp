/*
 * Builds, multiplies, blends and inverts 4x4 matrices. The arithmetic is written out here except
 * for the inverse, which is handed to glm; that works without reordering because both keep their
 * numbers column by column.
 */
#include "platform/math/matrix.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace platform {

Mat4 Mat4::fromPose(Vec3 position, Quat rotation, Vec3 scale) {
    // The formulas below assume a rotation of length 1; any other length would distort the axes.
    const auto [x, y, z, w] = rotation;
    const Vec3 a = Vec3{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)} * scale.x;
    const Vec3 b = Vec3{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)} * scale.y;
    const Vec3 c = Vec3{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)} * scale.z;
    // Each group of four is a column: the images of the three axes, then the position in elements
    // 12 to 14.
    return {{a.x, a.y, a.z, 0, b.x, b.y, b.z, 0, c.x, c.y, c.z, 0, position.x, position.y, position.z, 1}};
}

// The product applies `other` first, then this matrix.
Mat4 Mat4::operator*(const Mat4& other) const {
    Mat4 product;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            product.at(row, column) = at(row, 0) * other.at(0, column) + at(row, 1) * other.at(1, column) +
                                      at(row, 2) * other.at(2, column) + at(row, 3) * other.at(3, column);
    return product;
}

Mat4 lerp(const Mat4& from, const Mat4& to, float t) {
    Mat4 blend;
    for (int i = 0; i < 16; ++i)
        blend.m[i] = lerp(from.m[i], to.m[i], t);
    return blend;
}

Vec4 Mat4::operator*(Vec4 v) const {
    const auto row = [&](int r) { return at(r, 0) * v.x + at(r, 1) * v.y + at(r, 2) * v.z + at(r, 3) * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

Mat4 Mat4::inverse() const {
    const glm::mat4 matrix = glm::make_mat4(m);
    // The inverse divides by the determinant, so a matrix that flattens space, such as one with a
    // zero scale, is caught beforehand.
    const glm::mat4 inverted = glm::determinant(matrix) == 0 ? glm::mat4(0) : glm::inverse(matrix);
    Mat4 result;
    std::copy_n(glm::value_ptr(inverted), 16, result.m);
    return result;
}

} // namespace platform
