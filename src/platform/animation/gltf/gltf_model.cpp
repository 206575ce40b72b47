/*
 * Builds a Model from a glTF file: its textures, materials, tree of nodes and skinned or plain
 * meshes. ModelReader goes from the lists that refer to nothing else to those that refer to them,
 * so images come before materials, and meshes come last. The file links its items by index, and
 * the reader's own lists keep the file's order or map its node numbers to the model's.
 */
#include "platform/animation/gltf/gltf_file.h"
#include "platform/animation/model.h"
#include "platform/scene/app.h"

#include <numeric>

namespace platform {
namespace {

/// A list of numbers from the file; those that it lacks come from `usual`.
Vec4 numbersOr(const std::vector<double>& numbers, Vec4 usual) {
    const auto part = [&](std::size_t i, float lacking) { return i < numbers.size() ? float(numbers[i]) : lacking; };
    return {part(0, usual.x), part(1, usual.y), part(2, usual.z), part(3, usual.w)};
}

Color colorOf(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

void readPose(const tinygltf::Node& source, Model::Node& node) {
    // A node has either a matrix of 16 numbers or separate parts, each of which may be absent and
    // then leaves the node unmoved, unturned or unscaled.
    if (source.matrix.size() != 16) {
        node.position = pointFromGltf(numbersOr(source.translation, {}));
        node.rotation = rotationFromGltf(numbersOr(source.rotation, {0, 0, 0, 1})).normalized();
        node.scale = numbersOr(source.scale, {1, 1, 1}).xyz();
        return;
    }
    const Mat4 matrix = matrixFromGltf(source.matrix.data());
    node.position = matrix.column(3);
    node.rotation = Quat::look(matrix.column(2), matrix.column(1));
    // Lengths are never negative, so a mirrored matrix shows its sign in x alone. With columns
    // (-2, 0, 0), (0, 1, 0), (0, 0, 1) the rotation is none and the scale is (-2, 1, 1).
    node.scale = {dot(matrix.column(0), node.rotation * Vec3::right), matrix.column(1).length(),
                  matrix.column(2).length()};
}

Shader shaderOf(const tinygltf::Material& material) {
    // A shader named in the extras goes before the alpha mode. Without one, every mode but BLEND
    // is drawn as lit.
    if (!material.extras.Has("shader")) return material.alphaMode == "BLEND" ? Shader::seeThrough : Shader::lit;
    const std::string& name = material.extras.Get("shader").Get<std::string>();
    const Shader shader = shaderNamed(name);
    if (shader == Shader::none) throw ContentError("unknown shader \"" + name + "\"");
    return shader;
}

class ModelReader {
public:
    explicit ModelReader(const std::string& name) : file(name), modelIndices(file.data.nodes.size(), -1) {}

    std::shared_ptr<Model> read() {
        for (const tinygltf::Image& image : file.data.images)
            readImage(image);
        for (const tinygltf::Material& material : file.data.materials)
            readMaterial(material);
        // defaultScene is -1 when the file names none, and the first scene is then used.
        for (int node : gltfItem(file.data.scenes, std::max(file.data.defaultScene, 0), "scene").nodes)
            readNode(node, -1);
        // Meshes wait for the whole tree, because a bone may be read later than the node that
        // wears the mesh. Nodes outside the scene still have -1 and are passed over.
        for (std::size_t i = 0; i < modelIndices.size(); ++i)
            if (modelIndices[i] >= 0 && file.data.nodes[i].mesh >= 0)
                attachMesh(file.data.nodes[i], model->nodes[modelIndices[i]]);
        return model;
    }

private:
    void readImage(const tinygltf::Image& image) {
        images.push_back(Texture::onlyToDraw({reinterpret_cast<const char*>(image.image.data()), image.image.size()}));
        if (!images.back()) throw ContentError(fmt::format("image {} cannot be read", images.size() - 1));
        images.back()->preload();
    }

    Asset<Texture> texture(int index) const {
        if (index < 0) return nullptr;
        // Takes two steps, since a glTF texture only points to its image: texture 2 with source 0
        // gives image 0.
        return gltfItem(images, gltfItem(file.data.textures, index, "texture").source, "image");
    }

    void readMaterial(const tinygltf::Material& source) {
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        const Asset<Material> material = materials.emplace_back(Asset<Material>::make());
        material->name = source.name;
        material->shader = shaderOf(source);
        // glTF's colour factors are linear, hence the conversion.
        material->color = toDisplay(colorOf(numbersOr(surface.baseColorFactor, {1, 1, 1, 1})));
        material->texture = texture(surface.baseColorTexture.index);
        material->emission = toDisplay(colorOf(numbersOr(source.emissiveFactor, {0, 0, 0, 1})));
        material->emissionTexture = texture(source.emissiveTexture.index);
        // Gloss is the reverse of roughness: 0.3 becomes 0.7.
        material->gloss = clamp01(1 - surface.roughnessFactor);
        material->twoSided = source.doubleSided;
    }

    void readNode(int index, int parent) {
        const tinygltf::Node& source = gltfItem(file.data.nodes, index, "node");
        if (modelIndices[index] >= 0) throw ContentError(fmt::format("node {} is in the tree twice", index));
        // Marked before the children are read, so a node that is its own descendant meets the
        // check above instead of recursing without end.
        modelIndices[index] = model->nodes.size();
        Model::Node& node = model->nodes.emplace_back();
        node.name = source.name.empty() ? "Node" : source.name;
        node.parent = parent;
        readPose(source, node);
        // One test covers all three parts, as a bad number in any of them spoils the sum.
        if (!(node.position + node.rotation * node.scale).isFinite())
            throw ContentError(fmt::format("the pose of node {} is not finite", index));
        // The children add to the same list of nodes, so `node` is not used from here on.
        for (int child : source.children)
            readNode(child, modelIndices[index]);
    }

    void attachMesh(const tinygltf::Node& source, Model::Node& node) {
        const tinygltf::Mesh& mesh = gltfItem(file.data.meshes, source.mesh, "mesh");
        const tinygltf::Skin* skin = source.skin < 0 ? nullptr : &gltfItem(file.data.skins, source.skin, "skin");
        // The bind poses are kept in the mesh, so one mesh with two skins is read twice, while
        // nodes with the same mesh and skin share one.
        Asset<Mesh>& shared = meshes[{source.mesh, source.skin}];
        if (!shared) shared = readMesh(mesh, skin);
        node.mesh = shared;

        // One material for each primitive, in the order of the mesh's parts, and null where the
        // file gives none.
        for (const tinygltf::Primitive& part : mesh.primitives)
            node.materials.add(part.material < 0 ? nullptr : gltfItem(materials, part.material, "material"));
        if (!skin) return;
        for (int joint : skin->joints) {
            // Joints are the file's node numbers and bones are the model's. A joint outside the
            // scene has -1 and is refused.
            node.bones.push_back(gltfItem(modelIndices, joint, "node"));
            if (node.bones.back() < 0) throw ContentError(fmt::format("the bone {} is not in the tree", joint));
        }
    }

    Asset<Mesh> readMesh(const tinygltf::Mesh& source, const tinygltf::Skin* skin) const {
        const Asset<Mesh> mesh = Asset<Mesh>::make();
        mesh->name = source.name;
        if (skin && skin->inverseBindMatrices >= 0) mesh->bindPoses = file.readMatrices(skin->inverseBindMatrices);
        // Gives one bind pose for each joint, even if the file has none. It must come before
        // readVertices, which checks bone numbers against this list and takes an empty one to mean
        // no skin.
        if (skin) mesh->bindPoses.resize(skin->joints.size());

        for (const tinygltf::Primitive& part : source.primitives) {
            const std::size_t firstVertex = mesh->positions.size();
            readVertices(part, *mesh);
            readTriangles(part, firstVertex, *mesh);
        }
        // The counts differ as soon as one part lacks normals, and then those of the whole mesh
        // are computed.
        if (mesh->normals.size() != mesh->positions.size()) mesh->computeNormals();
        mesh->changed();
        // With a window, a body's coarser mesh is made with the load, rather than in the frame that first needs it.
        if (skin && !appSettings().headless) mesh->coarser();
        return mesh;
    }

    void readVertices(const tinygltf::Primitive& part, Mesh& mesh) const {
        const auto attribute = [&](const char* name) {
            // An attribute that the part lacks gives an empty list, so its loop below does
            // nothing.
            const auto found = part.attributes.find(name);
            return found == part.attributes.end() ? std::vector<Vec4>() : file.read(found->second);
        };
        for (Vec4 v : attribute("POSITION"))
            mesh.positions.push_back(pointFromGltf(v));
        // Normals are mirrored just as points are.
        for (Vec4 v : attribute("NORMAL"))
            mesh.normals.push_back(pointFromGltf(v));
        for (Vec4 v : attribute("TEXCOORD_0"))
            mesh.uvs.push_back({v.x, v.y});
        for (Vec4 v : attribute("COLOR_0"))
            mesh.colors.push_back(colorOf(v));
        // Parts share these arrays, so one without its own must fill its stretch.
        mesh.uvs.resize(mesh.positions.size());
        mesh.colors.resize(mesh.positions.size(), Color::white);
        if (mesh.bindPoses.empty()) return;

        const auto bone = [&](float number) {
            // Called only for its check, which throws when the skin has no such joint.
            gltfItem(mesh.bindPoses, number, "bone");
            return static_cast<std::uint8_t>(number);
        };
        for (Vec4 v : attribute("JOINTS_0"))
            mesh.boneIndices.push_back({bone(v.x), bone(v.y), bone(v.z), bone(v.w)});
        for (Vec4 v : attribute("WEIGHTS_0"))
            mesh.boneWeights.push_back({v.x, v.y, v.z, v.w});
    }

    void readTriangles(const tinygltf::Primitive& part, std::size_t firstVertex, Mesh& mesh) const {
        if (part.mode != TINYGLTF_MODE_TRIANGLES) throw ContentError("only meshes of triangles are supported");
        const std::size_t vertexCount = mesh.positions.size() - firstVertex;
        std::vector<std::uint32_t> corners(vertexCount);
        // A part without indices uses its vertices in turn: 0, 1, 2 is the first triangle.
        std::iota(corners.begin(), corners.end(), 0);
        if (part.indices >= 0) corners = file.readIndices(part.indices);
        if (corners.size() % 3 != 0) throw ContentError("a mesh ends in half a triangle");

        // Holds the first index and the number of indices, so it must be added before the indices
        // themselves.
        mesh.parts.push_back({int(mesh.indices.size()), int(corners.size())});
        // Negating x turned the triangles inside out.
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            // Corners 0, 1, 2 go in as 0, 2, 1.
            for (std::uint32_t corner : {corners[i], corners[i + 2], corners[i + 1]}) {
                if (corner >= vertexCount) throwBadGltfIndex("vertex", corner);
                // Corners count from the part's own first vertex: after 100 earlier vertices,
                // corner 5 becomes 105.
                mesh.indices.push_back(firstVertex + corner);
            }
        }
    }

    // Stays ahead of modelIndices, which is sized from it: members are built in the order of
    // declaration.
    const GltfFile file;
    const std::shared_ptr<Model> model = std::make_shared<Model>();
    std::vector<int> modelIndices; ///< For each of the file's nodes; -1 until it is read.
    std::vector<Asset<Texture>> images;
    std::vector<Asset<Material>> materials;
    std::map<std::pair<int, int>, Asset<Mesh>> meshes; ///< By the file's mesh and skin.
};

} // namespace

std::shared_ptr<Model> readGltfModel(const std::string& file) { return ModelReader(file).read(); }

} // namespace platform
