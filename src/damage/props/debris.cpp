/*
 * Turns the rigid meshes of a broken prop into pieces that fall and fade. A caller sets each piece
 * loose, gathers the materials made fadable for it, and passes that list to `fade` once a frame
 * until `hasFaded` holds. Nothing is remembered here between calls.
 */
#include "damage/props/debris.h"

#include "platform/physics/collider.h"

namespace game::debris {

namespace {

constexpr float fadeSeconds = 5;

void fitBox(Ref<Renderer> piece) {
    if (const Ref<MeshRenderer> meshed = piece.as<MeshRenderer>()) {
        // A mesh renderer whose mesh is unset gets no box.
        if (!meshed->mesh) return;
        const auto box = piece->object->add<BoxCollider>();
        box->setCenter(meshed->mesh->bounds().center());
        box->setSize(meshed->mesh->bounds().size());
        return;
    }
    // The box is scaled along with its object, so the scale is divided out: 4 m covered at scale 2
    // needs a size of 2.
    const Vec3 scale = piece->object->worldScale();
    const Vec3 size = piece->bounds().size();
    piece->object->add<BoxCollider>()->setSize({size.x / scale.x, size.y / scale.y, size.z / scale.z});
}

} // namespace

List<Ref<MeshRenderer>> piecesOf(Ref<SceneObject> prop) {
    auto pieces = prop->getAllInChildren<MeshRenderer>();
    pieces.removeWhere([](Ref<MeshRenderer> piece) { return bool(piece.as<SkinnedRenderer>()); });
    return pieces;
}

Ref<RigidBody> setLoose(Ref<Renderer> piece) {
    const auto body = piece->object->getOrAdd<RigidBody>();
    body->setKinematic(false);
    body->setUseGravity(true);
    if (!piece->object->get<Collider>()) fitBox(piece);
    return body;
}

List<Asset<Material>> makeFadable(Ref<Renderer> piece, Shader shader) {
    const List<Asset<Material>> materials = piece->ownMaterials();
    for (const auto& material : materials)
        material->shader = shader == Shader::none ? Shader::seeThrough : shader;
    return materials;
}

void fade(const List<Asset<Material>>& materials) {
    // Frames of 0.02 s take 0.004 each, so an alpha of 1 lasts 250 frames. It may end below zero.
    for (const auto& material : materials)
        material->color.a -= Clock::frameTime() / fadeSeconds;
}

} // namespace game::debris
