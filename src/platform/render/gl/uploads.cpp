/*
 * Turns meshes and textures into GL buffers and images when they are first wanted, and feeds the
 * buffers to the shaders. The upload is kept in the mesh or texture itself, so later requests
 * return the same one and do not notice changes to the source data. Vertices are packed into one
 * interleaved layout, which feedVertices describes to GL and has to match. Textures are unpacked
 * if need be, checked, premultiplied and given mipmaps.
 */
#include "platform/render/gl/uploads.h"

#include "platform/render/gl/context.h"
#include "platform/scene/app.h"

#include <GLES2/gl2ext.h>

#include <map>
#include <numeric>

namespace platform::gl {
namespace {

// Maps -1..1 to -127..127, which GL turns back into -1..1. The fourth byte is zero and keeps the
// next field aligned to four bytes.
std::array<std::int8_t, 4> packNormal(Vec3 normal) {
    const auto byte = [](float value) { return static_cast<std::int8_t>(roundToInt(clamp(value, -1, 1) * 127)); };
    return {byte(normal.x), byte(normal.y), byte(normal.z)};
}

Vertex pack(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
    // Values outside 0..1 are clamped first, so a tint cannot brighten a vertex past 1.
    const auto word = [](float value) { return static_cast<std::uint16_t>(clamp01(value) * 65535); };
    return {position, packNormal(normal), uv, {word(color.r), word(color.g), word(color.b), word(color.a)}};
}

template <class Element>
Element elementOr(const std::vector<Element>& elements, std::size_t index, Element missing) {
    return index < elements.size() ? elements[index] : missing;
}

/// Stays square to its surface under uneven scale.
Vec3 placedNormal(Vec3 normal, const Mat4& place) {
    // The cross products of the columns transform normals like the inverse transpose, but without
    // dividing by the determinant. With x scaled by 2, the normal (1, 1, 0) becomes (1, 2, 0)
    // before it is shortened to length 1. A mirroring matrix would turn the result inwards, hence
    // the -1, and the tiny minimum avoids dividing by zero when the matrix flattens everything.
    const Vec3 x = place.column(0), y = place.column(1), z = place.column(2);
    const Vec3 turned = cross(y, z) * normal.x + cross(z, x) * normal.y + cross(x, y) * normal.z;
    return turned / (std::max(turned.length(), 1e-20f) * (isMirror(place) ? -1 : 1));
}

// Always a separate copy, as the caller premultiplies it in place and the texture's own pixels
// must stay as they are. Packed data wins over plain pixels.
std::vector<std::uint8_t> copyOfPixels(const Texture& texture) {
    if (texture.packedPng.empty()) return texture.pixels;
    const Asset<Texture> unpacked = Texture::decode(texture.packedPng);
    if (!unpacked) throwFault("a picture is damaged");
    return std::move(unpacked->pixels);
}

template <class Uploaded, class Source>
Uploaded& uploadOnce(const Source& source) {
    // The cast relies on each source type being uploaded as one type only. If the constructor
    // throws, the pointer stays empty and the next call tries again.
    if (!source.uploaded) source.uploaded = std::make_shared<Uploaded>(source);
    return *static_cast<Uploaded*>(source.uploaded.get());
}

} // namespace

Vertex Vertex::of(const Mesh& mesh, std::size_t index) {
    return pack(mesh.positions[index], elementOr(mesh.normals, index, Vec3::up), elementOr(mesh.uvs, index, {}),
                elementOr(mesh.colors, index, Color::white));
}

Vertex Vertex::of(const Mesh& mesh, std::size_t index, const Mat4& place, Color tint) {
    return pack(place.transformPoint(mesh.positions[index]),
                placedNormal(elementOr(mesh.normals, index, Vec3::up), place), elementOr(mesh.uvs, index, {}),
                elementOr(mesh.colors, index, Color::white) * tint);
}

UploadedMesh::UploadedMesh(const Mesh& mesh) {
    std::vector<Vertex> packed;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        packed.push_back(Vertex::of(mesh, i));
    fill(GL_ARRAY_BUFFER, vertices, packed, GL_STATIC_DRAW);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    // A mesh without bones leaves both bone buffers unfilled.
    if (mesh.boneIndices.empty()) return;
    fill(GL_ARRAY_BUFFER, boneIndices, mesh.boneIndices, GL_STATIC_DRAW);
    fill(GL_ARRAY_BUFFER, boneWeights, mesh.boneWeights, GL_STATIC_DRAW);
}

// At a box's corner the face normals (1, 0, 0), (0, 1, 0) and (0, 0, 1) add up to a diagonal,
// stored as 73 in each of x, y and z. The result has one entry for each vertex, in the same order
// as `vertices`, so the same indices serve both.
GLuint UploadedMesh::smoothNormals(const Mesh& mesh) {
    if (smoothed) return *smoothed;
    const auto normalOf = [&](std::size_t i) { return elementOr(mesh.normals, i, Vec3::up); };
    const auto placeOf = [&](std::size_t i) {
        return std::tuple(mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z);
    };
    // Each direction once at a place, as a seam repeats vertices.
    std::map<std::tuple<float, float, float>, std::vector<Vec3>> directions;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        std::vector<Vec3>& here = directions[placeOf(i)];
        // Directions within about 0.8 degrees count as one, so a face that repeats a vertex does
        // not pull the average towards itself.
        if (std::ranges::none_of(here, [&](Vec3 seen) { return dot(seen, normalOf(i)) > 0.9999f; }))
            here.push_back(normalOf(i));
    }
    std::vector<std::array<std::int8_t, 4>> packed;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const std::vector<Vec3>& here = directions[placeOf(i)];
        packed.push_back(packNormal(std::accumulate(here.begin(), here.end(), Vec3::zero).normalized()));
    }
    fill(GL_ARRAY_BUFFER, smoothed.emplace(), packed, GL_STATIC_DRAW);
    return *smoothed;
}

UploadedTexture::UploadedTexture(const Texture& texture) {
    std::vector<std::uint8_t> pixels = copyOfPixels(texture);
    if (pixels.empty() || std::ssize(pixels) != 4L * texture.width * texture.height)
        throwFault("a picture's pixels do not match its size");

    // Premultiplied, so that filtering does not bleed the colour of clear pixels into their neighbours.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Alpha below 128 marks the texture as having holes. Colour is scaled with rounding: 200
        // at alpha 128 becomes (25600 + 127) / 255 = 100, and at alpha 0 any colour becomes 0.
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        hasHoles |= alpha < 128;
        for (std::size_t channel = i; channel < i + 3; ++channel)
            pixels[channel] = (pixels[channel] * alpha + 127) / 255;
    }
    glBindTexture(GL_TEXTURE_2D, image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The sampling set in bind reads mipmaps, so the texture would be incomplete without them.
    glGenerateMipmap(GL_TEXTURE_2D);
    if (Context::get().anisotropic) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4);
}

UploadedMesh& uploaded(const Mesh& mesh) { return uploadOnce<UploadedMesh>(mesh); }

UploadedTexture& uploaded(const Texture& texture) {
    // The constructor binds its image to whichever unit is active; choosing the spare one keeps an
    // upload from displacing a texture set up for drawing.
    glActiveTexture(GL_TEXTURE0 + spareUnit);
    return uploadOnce<UploadedTexture>(texture);
}

void bind(Unit unit, const Texture& texture, bool repeating) {
    bind(unit, uploaded(texture).image);
    setSampling(GL_LINEAR_MIPMAP_LINEAR, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void feed(int attribute, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // The offset counts from the start of the buffer bound to GL_ARRAY_BUFFER at this moment, so
    // that has to be bound first.
    glVertexAttribPointer(attribute, count, type, attribute != boneIndicesAt, stride, reinterpret_cast<void*>(offset));
    // Attributes from placeAt on, 6 to 9, advance once per instance; the others advance with each
    // vertex.
    glVertexAttribDivisor(attribute, attribute >= placeAt);
}

void feedVertices(GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    feed(positionAt, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    feed(normalAt, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    feed(uvAt, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    feed(colorAt, 4, GL_UNSIGNED_SHORT, sizeof(Vertex), offsetof(Vertex, color));
}

// Attributes left enabled would make a later draw read from buffers that it did not set up.
void stopFeeding() {
    for (int attribute = 0; attribute <= tintAt; ++attribute)
        glDisableVertexAttribArray(attribute);
}

void countDraw(std::size_t corners) {
    FrameCosts& costs = appWide<FrameCosts>();
    ++costs.drawCalls;
    costs.triangles += static_cast<int>(corners / 3);
}

// The sign of the determinant: a scale of (-1, 1, 1) gives -1 and is a mirror, while (-1, -1, 1)
// gives 1 and is only a turn.
bool isMirror(const Mat4& place) { return dot(place.column(0), cross(place.column(1), place.column(2))) < 0; }

} // namespace platform::gl

// Does the upload ahead of the first draw. A headless run skips it, so no GL call is made from
// here.
void platform::Texture::preload() const {
    if (!appSettings().headless) gl::uploaded(*this);
}
