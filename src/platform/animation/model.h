#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// The baked file models/NAME.glb, in the game's coordinates. Scene files use it through the key "model".
struct Model : Resource {
    struct Node {
        std::string name;
        int parent = -1; ///< An earlier node, or none.
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::one;
        Asset<Mesh> mesh;
        List<Asset<Material>> materials;
        std::vector<int> bones; ///< The nodes that bend its mesh.
    };

    std::vector<Node> nodes;

    /// The node with a mesh that an asset name of the form "MODEL#NODE" stands for; none for any other form.
    static const Node* nodeNamedBy(const std::string& assetName);

    /// Makes the nodes children of `object`, on its layer. A model of one plain mesh puts its renderer on the object.
    void buildOn(SceneObject& object) const;
    /// The mesh of a model of one plain mesh; else the bare triangles of all its meshes, for a collider.
    std::shared_ptr<Mesh> wholeMesh() const;

private:
    bool isOnePlainMesh() const;
};

std::shared_ptr<Model> readGltfModel(const std::string& file);

} // namespace platform
