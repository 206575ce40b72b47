#include "damage/props/debris.h"

#include "platform/physics/collider.h"

namespace game::debris {

namespace {

constexpr float fadeSeconds = 5;

} // namespace

List<Ref<MeshRenderer>> piecesOf(Ref<SceneObject> prop) {
    auto pieces = prop->getAllInChildren<MeshRenderer>();
    pieces.removeWhere([](Ref<MeshRenderer> piece) { return bool(piece.as<SkinnedRenderer>()); });
    return pieces;
}

Ref<RigidBody> setLoose(Ref<MeshRenderer> piece) {
    const auto body = piece->object->getOrAdd<RigidBody>();
    body->setKinematic(false);
    body->setUseGravity(true);
    if (!piece->object->get<Collider>() && piece->mesh) {
        const auto box = piece->object->add<BoxCollider>();
        box->setCenter(piece->mesh->bounds().center());
        box->setSize(piece->mesh->bounds().size());
    }
    return body;
}

List<Asset<Material>> makeFadable(Ref<MeshRenderer> piece, Shader shader) {
    const List<Asset<Material>> materials = piece->ownMaterials();
    for (const auto& material : materials)
        material->shader = shader == Shader::none ? Shader::seeThrough : shader;
    return materials;
}

void fade(const List<Asset<Material>>& materials) {
    for (const auto& material : materials)
        material->color.a -= Clock::frameTime() / fadeSeconds;
}

} // namespace game::debris
