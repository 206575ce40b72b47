/*
 * Turns a model into a single binary glTF file. The writer's constructor converts everything in
 * memory: each picture, mesh attribute and key frame is appended to one buffer, and views and
 * accessors record where it lies. Along the way the left-handed game coordinates become glTF's
 * right-handed ones by mirroring x, which touches positions, normals, rotations, triangle order
 * and bind matrices alike. Entries keep the model's order, so its indices serve unchanged as glTF
 * indices. Anything that cannot be encoded or written ends in an exception.
 */
#include "core/model.h"

#include <SDL_image.h>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

namespace bake {
namespace {

// Negating x changes the handedness: (1, 2, 3) becomes (-1, 2, 3). A rotation keeps its turn about
// x and reverses those about y and z, which is why the overload below negates y and z. Whatever
// has a direction or place must go through one of the two, or parts of the model would no longer
// fit together.
vec3 mirrored(vec3 vector) { return {-vector.x, vector.y, vector.z}; }
/// In glTF's order: x, y, z, w.
vec4 mirrored(quat rotation) { return {rotation.x, -rotation.y, -rotation.z, rotation.w}; }

template <class Vector>
std::vector<double> numbers(Vector vector) {
    // The components of a glm vector lie side by side, so two pointers span them; a vec3 gives
    // three doubles.
    return {&vector[0], &vector[0] + Vector::length()};
}

template <class Item, class Convert>
auto converted(const std::vector<Item>& items, Convert convert) {
    // `convert` may be a function, a lambda or a pointer to a member such as &Vertex::colour. The
    // last yields a reference, which decay strips, since a vector cannot hold references.
    std::vector<std::decay_t<std::invoke_result_t<Convert, const Item&>>> result;
    for (const Item& item : items)
        result.push_back(std::invoke(convert, item));
    return result;
}

// Converts recursively. All numbers become doubles, and whatever matches none of the tests is
// treated as an object, so a null ends as an empty one.
tinygltf::Value toExtras(const nlohmann::json& json) {
    if (json.is_boolean()) return tinygltf::Value(json.get<bool>());
    if (json.is_number()) return tinygltf::Value(json.get<double>());
    if (json.is_string()) return tinygltf::Value(json.get<std::string>());
    if (json.is_array()) return tinygltf::Value(converted(json.get<std::vector<nlohmann::json>>(), toExtras));
    tinygltf::Value::Object object;
    for (const auto& member : json.items())
        object[member.key()] = toExtras(member.value());
    return tinygltf::Value(object);
}

/// The bytes of a PNG file of the picture, with its alpha.
std::vector<unsigned char> pngOf(const Image& image) {
    // The surface borrows the image's pixels without copying them, so the image must outlive it.
    // SDL asks for a mutable pointer, hence the cast. One row is 4 bytes times the width, with no
    // padding.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(image.pixels.data()), image.width, image.height, 32,
                                           4 * image.width, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::vector<unsigned char> bytes;
    // A stream that writes to memory. Only its write function is set, and the 0 given to
    // IMG_SavePNG_RW keeps SDL from closing the stream, which has no close function.
    SDL_RWops stream{};
    // SDL takes a plain function pointer, so the lambda below cannot capture; the vector reaches
    // it through this field.
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& written = *static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const unsigned char*>(data);
        written.insert(written.end(), from, from + size * count);
        // Reports every item as written; a smaller count would mean a failed write.
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    return bytes;
}

class Writer {
public:
    explicit Writer(const Model& model) : model(model) {
        gltf.asset.generator = "bake";
        // One buffer for everything, since a binary glTF file has a single binary chunk.
        gltf.buffers.resize(1);
        gltf.scenes.resize(1);
        gltf.defaultScene = 0;
        // Each add for an image, material, node or skin appends exactly one entry to its list.
        // That keeps entry n of the model at entry n of the glTF, which textures, materials,
        // parents, skins and tracks rely on.
        for (const Image& image : model.images)
            add(image);
        for (const Material& material : model.materials)
            add(material);
        for (const Node& node : model.nodes)
            add(node);
        // Needs all nodes in place, because a parent may come after its child in the list.
        linkNodes();
        for (const Skin& skin : model.skins)
            add(skin);
        for (const Animation& animation : model.animations)
            add(animation);
    }

    void write(const std::filesystem::path& file) {
        // The flags ask for embedded images, embedded buffers, no pretty printing and the binary
        // form.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&gltf, file.string(), true, true, false, true))
            throw std::runtime_error("cannot write " + file.string());
    }

private:
    /// In a view of its own, as a mesh's attributes must be when nothing gives their stride.
    template <class Item>
    int addAccessor(const std::vector<Item>& items, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // The size before the append is the index of the view about to be added.
        const int view = gltf.bufferViews.size();
        gltf.bufferViews.emplace_back().byteOffset = gltf.buffers[0].data.size();
        return addAccessorIn(view, items, type, component);
    }

    /// The key frames of all clips lie in one view: with a view each, the views were over a quarter of a clip set's
    /// JSON, which every load reads.
    template <class Item>
    int addKeyAccessor(const std::vector<Item>& items, int type) {
        // Opened by the first track. A view reaches from its start to the end of the buffer, so
        // nothing but key frames may be appended from then on; this holds because the constructor
        // adds animations last.
        if (keysView < 0) {
            keysView = gltf.bufferViews.size();
            gltf.bufferViews.emplace_back().byteOffset = gltf.buffers[0].data.size();
        }
        return addAccessorIn(keysView, items, type, TINYGLTF_COMPONENT_TYPE_FLOAT);
    }

    /// Puts the items at the end of the buffer and of the view. Every item's size is a multiple of four bytes, which
    /// keeps the views and accessors aligned.
    template <class Item>
    int addAccessorIn(int viewIndex, const std::vector<Item>& items, int type, int component) {
        static_assert(sizeof(Item) % 4 == 0);
        auto& data = gltf.buffers[0].data;
        auto& view = gltf.bufferViews[viewIndex];
        auto& accessor = gltf.accessors.emplace_back();
        accessor.bufferView = viewIndex;
        // Counted from the start of the view: 0 in a view of its own, but 48 when a shared view
        // starts at byte 400 and the buffer already holds 448.
        accessor.byteOffset = data.size() - view.byteOffset;
        accessor.count = items.size();
        accessor.type = type;
        accessor.componentType = component;

        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        data.insert(data.end(), bytes, bytes + items.size() * sizeof(Item));
        view.buffer = 0;
        // Stretches the view to the new end of the buffer, so a shared view grows with each
        // accessor.
        view.byteLength = data.size() - view.byteOffset;
        return gltf.accessors.size() - 1;
    }

    /// A picture's file lies in the binary chunk beside the meshes: in the JSON it would be spelt out in base64, a
    /// third longer, and every load would read that text and decode it again.
    void add(const Image& image) {
        auto& data = gltf.buffers[0].data;
        const std::vector<unsigned char> png = pngOf(image);
        auto& view = gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = png.size();
        data.insert(data.end(), png.begin(), png.end());
        // Rounds up to a multiple of four: 13 bytes become 16. The view's length was set before,
        // so the padding is not part of the PNG.
        data.resize((data.size() + 3) / 4 * 4); // Keeps the views after it aligned.

        auto& result = gltf.images.emplace_back();
        result.name = "image" + std::to_string(gltf.textures.size());
        result.mimeType = "image/png";
        result.bufferView = gltf.bufferViews.size() - 1;
        // One texture for each image, at the same index, so a material's picture index also works
        // as a texture index.
        gltf.textures.emplace_back().source = gltf.images.size() - 1;
    }

    void add(const Material& material) {
        auto& result = gltf.materials.emplace_back();
        result.name = material.name;
        result.pbrMetallicRoughness.baseColorFactor = numbers(material.colour);
        result.pbrMetallicRoughness.baseColorTexture.index = material.texture;
        // Must be written out, since glTF takes a missing factor as 1, fully metallic.
        result.pbrMetallicRoughness.metallicFactor = 0;
        result.pbrMetallicRoughness.roughnessFactor = material.roughness;
        result.emissiveFactor = numbers(material.emissive);
        result.emissiveTexture.index = material.emissiveTexture;
        result.doubleSided = material.doubleSided;
        // Other materials keep glTF's default, opaque, and their alpha is ignored.
        if (material.shader == "see-through") result.alphaMode = "BLEND";
        if (!material.shader.empty()) result.extras = toExtras({{"shader", material.shader}});
    }

    void add(const Node& node) {
        auto& result = gltf.nodes.emplace_back();
        result.name = node.name;
        result.translation = numbers(mirrored(node.position));
        result.rotation = numbers(mirrored(node.rotation));
        // Not mirrored: a stretch along an axis is the same whichever way the axis points.
        result.scale = numbers(node.scale);
        result.skin = node.skin;
        // A node without primitives, such as a joint, refers to no mesh.
        if (node.mesh.empty()) return;
        result.mesh = gltf.meshes.size();
        auto& mesh = gltf.meshes.emplace_back();
        mesh.name = node.name;
        for (const Primitive& primitive : node.mesh)
            mesh.primitives.push_back(convert(primitive, node.skin != none));
    }

    void linkNodes() {
        // A node without a parent becomes a root of the scene; the others are listed as children
        // of their parent.
        for (size_t index = 0; index < model.nodes.size(); ++index) {
            const int parent = model.nodes[index].parent;
            (parent == none ? gltf.scenes[0].nodes : gltf.nodes.at(parent).children).push_back(index);
        }
    }

    tinygltf::Primitive convert(const Primitive& primitive, bool skinned) {
        const auto& vertices = primitive.vertices;
        tinygltf::Primitive result;
        result.mode = TINYGLTF_MODE_TRIANGLES;
        result.material = primitive.material;
        auto& attributes = result.attributes;
        attributes["POSITION"] = addPositions(vertices);
        const auto normals = converted(vertices, [](const Vertex& vertex) { return mirrored(vertex.normal); });
        attributes["NORMAL"] = addAccessor(normals, TINYGLTF_TYPE_VEC3);
        attributes["COLOR_0"] = addAccessor(converted(vertices, &Vertex::colour), TINYGLTF_TYPE_VEC4);
        // Texture coordinates are left out when no picture would use them.
        if (isTextured(primitive))
            attributes["TEXCOORD_0"] = addAccessor(converted(vertices, &Vertex::uv), TINYGLTF_TYPE_VEC2);
        if (skinned) {
            // Four joint numbers of one byte each, so a vertex can refer to joints 0 to 255 of its
            // skin's list and still fills four bytes.
            attributes["JOINTS_0"] = addAccessor(converted(vertices, &Vertex::joints), TINYGLTF_TYPE_VEC4,
                                                 TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            attributes["WEIGHTS_0"] = addAccessor(converted(vertices, &Vertex::weights), TINYGLTF_TYPE_VEC4);
        }
        // Mirroring turns each triangle inside out, so its last two corners are swapped: 0, 1, 2
        // becomes 0, 2, 1. This works on a copy because the model is const.
        auto indices = primitive.indices;
        for (size_t first = 0; first + 2 < indices.size(); first += 3)
            std::swap(indices[first + 1], indices[first + 2]);
        result.indices = addAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        return result;
    }

    bool isTextured(const Primitive& primitive) const {
        if (primitive.material == none) return false;
        const Material& material = model.materials.at(primitive.material);
        // A picture used only for the glow needs coordinates as well.
        return material.texture != none || material.emissiveTexture != none;
    }

    int addPositions(const std::vector<Vertex>& vertices) {
        const auto positions = converted(vertices, [](const Vertex& vertex) { return mirrored(vertex.position); });
        // glTF requires the bounds of positions. They are taken after mirroring, since x from -1
        // to 3 becomes -3 to 1. A primitive without vertices throws here.
        vec3 low = positions.at(0);
        vec3 high = low;
        for (vec3 position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        const int accessor = addAccessor(positions, TINYGLTF_TYPE_VEC3);
        gltf.accessors[accessor].minValues = numbers(low);
        gltf.accessors[accessor].maxValues = numbers(high);
        return accessor;
    }

    // Climbs to the root and multiplies the local transforms on the way back, with the identity
    // above the root. It uses the same mirrored values that the nodes are written with, so the
    // result is the matrix a loader computes for the node.
    mat4 mirroredWorldMatrix(int index) const {
        if (index == none) return mat4(1);
        const Node& node = model.nodes.at(index);
        const vec4 turn = mirrored(node.rotation);
        const mat4 placed = glm::translate(mirroredWorldMatrix(node.parent), mirrored(node.position));
        // The vector holds w last but glm's constructor takes it first. The product scales first,
        // then turns, then moves, as glTF prescribes.
        return glm::scale(placed * glm::mat4_cast(quat(turn.w, vec3(turn))), node.scale);
    }

    void add(const Skin& skin) {
        // Each inverse takes a vertex from the model's space into that of its joint, so in the
        // rest pose joint and inverse cancel out. They follow the order of skin.joints, as glTF
        // pairs them by position.
        const auto inverses = converted(skin.joints, [&](int joint) { return inverse(mirroredWorldMatrix(joint)); });
        auto& result = gltf.skins.emplace_back();
        result.joints = skin.joints;
        result.inverseBindMatrices = addAccessor(inverses, TINYGLTF_TYPE_MAT4);
    }

    void add(const Animation& animation) {
        auto& result = gltf.animations.emplace_back();
        result.name = animation.name;
        // Parsing an empty string would throw, so a clip without extras is skipped.
        if (!animation.extras.empty()) result.extras = toExtras(nlohmann::json::parse(animation.extras));
        for (const Track& track : animation.tracks)
            add(track, result);
    }

    void add(const Track& track, tinygltf::Animation& animation) {
        // The times are stored once and shared by the track's channels, at most three. Their
        // bounds are simply the first and last time, so the times must ascend; a track without any
        // throws.
        const int times = addKeyAccessor(track.times, TINYGLTF_TYPE_SCALAR);
        gltf.accessors[times].minValues = {track.times.at(0)};
        gltf.accessors[times].maxValues = {track.times.back()};
        const auto addChannel = [&](const char* path, const auto& values, int type) {
            // A track that does not animate this property gets neither channel nor sampler for it.
            if (values.empty()) return;
            auto& channel = animation.channels.emplace_back();
            channel.sampler = animation.samplers.size();
            channel.target_node = track.node;
            channel.target_path = path;
            auto& sampler = animation.samplers.emplace_back();
            sampler.input = times;
            sampler.output = addKeyAccessor(values, type);
        };
        // `mirrored` is overloaded and cannot be passed by name; the generic lambda picks the
        // overload for each value.
        const auto mirror = [](const auto& value) { return mirrored(value); };
        addChannel("translation", converted(track.positions, mirror), TINYGLTF_TYPE_VEC3);
        addChannel("rotation", converted(track.rotations, mirror), TINYGLTF_TYPE_VEC4);
        addChannel("scale", track.scales, TINYGLTF_TYPE_VEC3);
    }

    // Only a reference, so the model must live as long as the writer.
    const Model& model;
    tinygltf::Model gltf;
    int keysView = -1;
};

} // namespace

// The whole conversion happens in the constructor, before the file is opened, so a model that
// fails to convert leaves an existing file untouched.
void writeGlb(const Model& model, const std::filesystem::path& file) { Writer(model).write(file); }

} // namespace bake
