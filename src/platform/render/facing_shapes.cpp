/*
 * Appends camera-facing bands to a mesh as a row of cuts, each with two vertices. A joined cut
 * forms two triangles with the last two vertices of the mesh, so nothing else may be added between
 * the cuts of one band. Ribbons have a cut at each point of their path, cards have two.
 */
#include "platform/render/facing_shapes.h"

namespace platform {
namespace {

/// Adds the two vertices of one cut across a band, and joins them to the previous cut if `joined`.
void addCut(Mesh& mesh, Vec3 center, Vec3 toEdge, float u, Color color, bool joined) {
    const auto next = static_cast<std::uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), {center + toEdge, center - toEdge});
    mesh.normals.insert(mesh.normals.end(), 2, Vec3::up);
    mesh.uvs.insert(mesh.uvs.end(), {{u, 0}, {u, 1}});
    mesh.colors.insert(mesh.colors.end(), 2, toLinear(color));
    if (joined) mesh.indices.insert(mesh.indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
}

} // namespace

void addRibbon(Mesh& mesh, const View& view, std::span<const Vec3> path, RibbonEnd start, RibbonEnd end) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += distance(path[i - 1], path[i]);
    // Leaves out paths with fewer than two points or no length, which `t` could not be divided by;
    // written this way, it catches NaN too.
    if (!(length > 0)) return;

    float covered = 0;
    Vec3 across = view.rotation * Vec3::up;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The clamped indices make `behind` zero at the first point and `ahead` zero at the last.
        const Vec3 behind = path[i] - path[i > 0 ? i - 1 : i];
        const Vec3 ahead = path[std::min(i + 1, path.size() - 1)] - path[i];
        const Vec3 square = cross(view.sightTo(path[i]), behind.normalized() + ahead.normalized()).normalized();
        // Where the path runs straight along the line of sight there is no sideways direction, so
        // the last one is kept.
        if (square != Vec3::zero) across = square;
        covered += behind.length();
        // Goes by length, not by point: stretches of 1 and 3 metres give 0, 0.25 and 1.
        const float t = covered / length;
        addCut(mesh, path[i], across * lerp(start.width, end.width, t) / 2, t, lerp(start.color, end.color, t), i > 0);
    }
}

void addCard(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color) {
    addCut(mesh, center - right, up, 0, color, false);
    addCut(mesh, center + right, up, 1, color, true);
}

const Material& spriteMaterial() {
    static const Material sprite = [] {
        Material material;
        material.shader = Shader::sprite;
        return material;
    }();
    return sprite;
}

} // namespace platform
