/*
 * Turns baked models into scene objects, or into one mesh. The "model" key leads through
 * buildModel and the asset loader to buildOn, which makes an object for each node and then the
 * renderers. Both buildOn and wholeMesh go through the nodes once, in order, so a parent must
 * stand before its children.
 */
#include "platform/animation/model.h"

#include "platform/animation/content_json.h"
#include "platform/data/listing.h"
#include "platform/data/object_key.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

std::shared_ptr<Model> loadModel(const std::string& name) {
    const std::string file = "models/" + name + ".glb";
    if (!findContent(file)) throw ContentError("there is no model \"" + name + "\"");
    return readingAt(file, [&] { return readGltfModel(file); });
}

void buildModel(SceneObject& object, const std::string& name) { Asset<Model>::load(name)->buildOn(object); }

void addRenderer(SceneObject& object, const Model::Node& node, const List<Ref<SceneObject>>& nodeObjects) {
    Ref<MeshRenderer> renderer;
    if (node.bones.empty()) {
        renderer = object.add<MeshRenderer>();
    } else {
        const Ref<SkinnedRenderer> skinned = object.add<SkinnedRenderer>();
        for (int bone : node.bones)
            skinned->bones.add(nodeObjects[bone]);
        renderer = skinned;
    }
    renderer->mesh = node.mesh;
    renderer->materials = node.materials;
}

} // namespace

ASSET(Model, LOADER(loadModel), CODE_ONLY(nodes));
OBJECT_KEY("model", buildModel);

// The pose must be the identity, since the shortcuts in buildOn and wholeMesh use the mesh without
// applying it.
bool Model::isOnePlainMesh() const {
    if (nodes.size() != 1) return false;
    const Node& node = nodes[0];
    return node.mesh && node.bones.empty() && node.position == Vec3::zero && node.rotation == Quat::identity &&
           node.scale == Vec3::one;
}

// For "tree#Leaf" the model is "tree" and the node "Leaf". A node of that name without a mesh is
// passed over.
const Model::Node* Model::nodeNamedBy(const std::string& assetName) {
    const size_t mark = assetName.find('#');
    if (mark == std::string::npos) return nullptr;
    for (const Node& node : Asset<Model>::load(assetName.substr(0, mark))->nodes)
        if (node.mesh && node.name == assetName.substr(mark + 1)) return &node;
    throw ContentError("there is no mesh node \"" + assetName + "\"");
}

void Model::buildOn(SceneObject& object) const {
    if (isOnePlainMesh()) return addRenderer(object, nodes[0], {});

    List<Ref<SceneObject>> made;
    for (const Node& node : nodes) {
        const Ref<SceneObject> child = createObject(node.name, node.parent < 0 ? &object : made[node.parent]);
        child->setLayer(object.layer());
        child->setLocalPose(node.position, node.rotation);
        child->setLocalScale(node.scale);
        made.add(child);
    }
    // A second pass, because a skinned mesh may name bones that come after it in the list.
    for (int i = 0; i < made.size(); ++i)
        if (nodes[i].mesh) addRenderer(*made[i], nodes[i], made);
}

std::shared_ptr<Mesh> Model::wholeMesh() const {
    // This is the model's own mesh, shared and not copied.
    if (isOnePlainMesh()) return std::static_pointer_cast<Mesh>(nodes[0].mesh.resource);

    auto whole = std::make_shared<Mesh>();
    std::vector<Mat4> places;
    for (const Node& node : nodes) {
        const Mat4 local = Mat4::fromPose(node.position, node.rotation, node.scale);
        // Nodes without a mesh get a place too, so that a parent's index finds its matrix.
        places.push_back(node.parent < 0 ? local : places[node.parent] * local);
        if (!node.mesh) continue;
        // Indices go in before this node's positions, while the size is still the offset: after
        // 100 vertices, index 3 becomes 103.
        for (std::uint32_t index : node.mesh->indices)
            whole->indices.push_back(whole->positions.size() + index);
        for (Vec3 position : node.mesh->positions)
            whole->positions.push_back(places.back().transformPoint(position));
    }
    whole->computeNormals();
    whole->changed();
    return whole;
}

} // namespace platform
