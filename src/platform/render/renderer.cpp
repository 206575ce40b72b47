/*
 * Resolves the materials that renderers draw with, tells whether a camera saw them, and works out
 * their bounds, from the mesh or from the bones that bend it. Visibility is tested against views
 * stored by an earlier task, so the answer is as old as that recording. Changes go into one ring
 * shared by the whole app, whose count lets a reader ask for what it missed.
 */
#include "platform/render/renderer.h"

#include "platform/core.h"
#include "platform/render/camera.h"

namespace platform {

COMPONENT(Renderer, FIELDS(materials, tint, castsShadows, (drawDistance, "m", 0)), METHODS(setMaterial));
COMPONENT(MeshRenderer, BASE(Renderer), FIELDS(mesh));
COMPONENT(SkinnedRenderer, BASE(MeshRenderer), FIELDS(bones));

namespace {

/// Renderers are tested against these only when someone asks.
struct LastViews {
    std::vector<View> views;

    void record() {
        views.clear();
        for (Ref<Camera> camera : Camera::all())
            views.push_back(camera->view());
    }
};

PHASE_TASK(effects, 100, LastViews, record);

/// How far skin reaches beyond its joints, as a share of the mesh's largest side: the top of a head, a finger tip.
constexpr float skinReach = 0.17f;

} // namespace

void Renderer::noteChange() { appWide<RendererChanges>().note(object); }

void RendererChanges::note(Ref<SceneObject> object) { latest[++count_ % kept] = object; }

std::optional<List<Ref<SceneObject>>> RendererChanges::since(int since) const {
    // With 64 kept and a count of 70, since 6 still works and gives changes 7 to 70; since 5 does
    // not, as change 70 has overwritten change 6 in slot 6.
    if (since < 0 || since > count_ || count_ - since > kept) return std::nullopt;
    List<Ref<SceneObject>> objects;
    for (int change = since + 1; change <= count_; ++change)
        objects.add(latest[change % kept]);
    return objects;
}

Asset<Material> Renderer::ownMaterial(int slot) {
    if (slot == 0 && materials.empty()) materials.resize(1);
    // A slot that already holds one of this renderer's copies is left alone, so repeated calls
    // keep the edits made to it.
    if (!copies.contains(materials[slot])) {
        materials[slot] = Asset<Material>::make(materialAt(slot));
        // A use count of 1 means that only this list still holds the copy, as after setMaterial()
        // replaced it.
        copies.removeWhere([&](const Asset<Material>& copy) { return copy.resource.use_count() == 1; });
        copies.add(materials[slot]);
    }
    return materials[slot];
}

List<Asset<Material>> Renderer::ownMaterials() {
    // Makes at least one pass, so an empty list gains slot 0 with a copy of the default.
    for (int slot = 0; slot < std::max(materials.size(), 1); ++slot)
        ownMaterial(slot);
    return materials;
}

void Renderer::setMaterial(Asset<Material> material) {
    if (materials.empty()) materials.resize(1);
    materials[0] = std::move(material);
}

const Material& Renderer::materialAt(int slot) const {
    return materials.hasIndex(slot) && materials[slot] ? *materials[slot] : defaultMaterial();
}

const Material& Renderer::defaultMaterial() const {
    static const Material plain;
    return plain;
}

bool Renderer::isVisible() const {
    if (!isLive()) return false;
    const Bounds box = bounds();
    return std::ranges::any_of(appWide<LastViews>().views, [&](const View& view) {
        return view.layers.contains(object->layer()) && !view.leavesOut(*this) && view.sees(box);
    });
}

Bounds MeshRenderer::bounds() const { return transformed(mesh ? mesh->bounds() : Bounds{}, object->worldMatrix()); }

bool SkinnedRenderer::isSkinned() const {
    return mesh && !mesh->boneIndices.empty() && !mesh->bindPoses.empty() && !bones.empty();
}

std::vector<Mat4> SkinnedRenderer::boneMatrices() const {
    std::vector<Mat4> matrices;
    for (int i = 0; const Mat4& bindPose : mesh->bindPoses) {
        const bool present = bones.hasIndex(i) && bones[i];
        // A missing bone still adds a matrix, because places here must match the bind poses.
        matrices.push_back(present ? bones[i]->worldMatrix() * bindPose : object->worldMatrix());
        ++i;
    }
    return matrices;
}

Bounds SkinnedRenderer::bounds() const {
    std::optional<Bounds> joints;
    float scale = 0;
    for (Ref<Transform> bone : bones) {
        if (!bone) continue;
        const Vec3 at = bone->position();
        joints = joints ? joints->including(at) : Bounds{at, at};
        scale = std::max(scale, bone->worldMatrix().column(1).length());
    }
    if (!joints || !isSkinned()) return MeshRenderer::bounds();
    const Vec3 size = mesh->bounds().size();
    // A mesh 1.8 m along its largest side, with bones at scale 1, reaches 1.8 * 0.17 = 0.306 m
    // beyond the outermost joints.
    const Vec3 reach = Vec3::one * std::max({size.x, size.y, size.z}) * scale * skinReach;
    return {joints->min - reach, joints->max + reach};
}

} // namespace platform
