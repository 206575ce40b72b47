#pragma once

// Meshes and textures as the graphics card holds them.

#include "platform/render/gl/surface.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace platform::gl {

/// The attributes' locations in the shaders.
enum Attribute { positionAt, normalAt, uvAt, colorAt, boneIndicesAt, boneWeightsAt, placeAt, tintAt = placeAt + 3 };

struct Vertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    Vec2 uv;
    std::array<std::uint16_t, 4> color;

    /// One of a mesh's, as it is or placed and tinted.
    static Vertex of(const Mesh& mesh, std::size_t index);
    static Vertex of(const Mesh& mesh, std::size_t index, const Mat4& place, Color tint);
};

struct UploadedMesh {
    explicit UploadedMesh(const Mesh& mesh);

    /// For a border pushed out along the normals: where faces meet at an edge, theirs are averaged, so that the border
    /// stays closed around a box too. Made when first wanted.
    GLuint smoothNormals(const Mesh& mesh);

    Buffer vertices, indices, boneIndices, boneWeights;

private:
    std::optional<Buffer> smoothed;
};

struct UploadedTexture {
    explicit UploadedTexture(const Texture& texture);

    Image image;
    bool hasHoles = false;
    std::optional<Surface> surface; ///< Once a camera draws into it.
};

UploadedMesh& uploaded(const Mesh& mesh);
UploadedTexture& uploaded(const Texture& texture);
void bind(Unit unit, const Texture& texture, bool repeating);

template <class Element>
void fill(GLenum kind, GLuint buffer, const std::vector<Element>& elements, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, elements.size() * sizeof(Element), elements.data(), usage);
}

/// Feeds an attribute from the bound buffer. Whole numbers become 0..1, except for bone indices.
void feed(int attribute, int count, GLenum type, std::size_t stride, std::size_t offset);
void feedVertices(GLuint buffer);
void stopFeeding();

/// Counts a draw call for the driver's statistics.
void countDraw(std::size_t corners);

bool isMirror(const Mat4& place);

} // namespace platform::gl
