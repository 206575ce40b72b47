// The recipe kind "model": props, buildings and whole districts, put together from parts.
#include "scenery/painting.h"

#include <algorithm>

namespace bake::scenery {
namespace {

/// Lays a texture over a face along the nearest axis, one cell to "tile" metres.
void projectTexture(Face& face, const Value& material) {
    // The texture holds `cells` cells each way, so with a tile of 2 and 4 cells it repeats every 8
    // metres.
    const float metres = material.get("tile", 1.f) * material.get("cells", 1);
    const vec3 facing = abs(face.normal());
    for (Vertex& corner : face.corners) {
        const vec3 point = corner.position / metres;
        // Floors and ceilings are laid out from above, and so is a slope of exactly 45 degrees.
        // Heights are negated below because image rows run downward.
        if (facing.y >= std::max(facing.x, facing.z))
            corner.uv = {point.x, -point.z};
        else
            corner.uv = {facing.x > facing.z ? point.z : point.x, -point.y};
    }
}

/// Sorts faces into a model's nodes and materials.
class Assembly {
public:
    explicit Assembly(Workshop& shop) : shop(shop) {}

    void add(Face face) {
        const Value material = shop.recipe.root()["materials"][face.material];
        if (!face.mapped) projectTexture(face, material);
        Primitive& primitive = primitiveFor(face.node, materialIndex(face.material, material));
        // Counted from the corners already in the primitive, so this has to come before the face's
        // own are appended: with 4 there, corner 0 becomes index 4.
        for (uint32_t corner : face.triangles())
            primitive.indices.push_back(primitive.vertices.size() + corner);
        primitive.vertices.insert(primitive.vertices.end(), face.corners.begin(), face.corners.end());
    }

    Model model;

private:
    // Faces that share a node name and a material end up in one primitive, made when first asked
    // for. Use the reference at once, since adding another node or primitive may leave it
    // dangling.
    Primitive& primitiveFor(const std::string& nodeName, int material) {
        const auto node = std::ranges::find(model.nodes, nodeName, &Node::name);
        auto& mesh = (node != model.nodes.end() ? *node : model.nodes.emplace_back(nodeName)).mesh;
        const auto primitive = std::ranges::find(mesh, material, &Primitive::material);
        return primitive != mesh.end() ? *primitive : mesh.emplace_back(material);
    }

    int materialIndex(const std::string& name, const Value& description) {
        // A name not found gives the size of the list, which is the index that the new material
        // then gets. A material is thus read and painted once per model, and not at all if no face
        // uses it.
        const size_t index = std::ranges::find(model.materials, name, &Material::name) - model.materials.begin();
        if (index == model.materials.size()) model.materials.push_back(readMaterial(name, description));
        return index;
    }

    Material readMaterial(const std::string& name, const Value& description) {
        description.allowOnly({"shader", "roughness", "twoSided", "paint", "pixels", "cells", "tile"});
        Material material{.name = name, .shader = description.get<std::string>("shader", "")};
        material.roughness = description.get("roughness", material.roughness);
        material.doubleSided = description.get("twoSided", false);
        if (!description.has("paint")) return material;

        Painting painting = paint(shop, description);
        material.texture = addImage(std::move(painting.surface));
        // Set only if some patch of the painting shines. The factor multiplies the image, so 1
        // leaves its colours as painted.
        if (painting.glow) {
            material.emissiveTexture = addImage(std::move(*painting.glow));
            material.emissive = vec3(1);
        }
        return material;
    }

    int addImage(Image image) {
        model.images.push_back(std::move(image));
        return model.images.size() - 1;
    }

    Workshop& shop;
};

void bakeModel(Recipe& recipe, const std::string& name, const Value& parts) {
    // Made anew for each model, as the assembly is, so that the files share no list of materials
    // or images.
    Workshop shop(recipe);
    Shape shape = shop.build(parts);
    // Marks alone are not enough for a model.
    if (shape.faces.empty()) parts.fail("the model is empty");
    shape.material("plain").node("Mesh");
    Assembly assembly(shop);
    for (Face& face : shape.faces)
        assembly.add(std::move(face));
    // Marks become nodes without a mesh, turned so that their own +z points along `forward`.
    for (const Mark& mark : shape.marks)
        assembly.model.nodes.push_back(
            {.name = mark.name, .position = mark.position, .rotation = glm::quatLookAtLH(mark.forward, mark.up)});
    writeGlb(assembly.model, recipe.output("models/" + name + ".glb"));
}

void bakeModels(Recipe& recipe) {
    const Value root = recipe.root();
    root.allowOnly({"kind", "seed", "models", "library", "palette", "materials", "paints", "letters", "styles"});
    for (const auto& [name, parts] : root["models"].members())
        bakeModel(recipe, name, parts);
}

const RecipeKind kind("model", bakeModels);

} // namespace
} // namespace bake::scenery
