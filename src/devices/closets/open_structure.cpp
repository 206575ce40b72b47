#include "devices/closets/open_structure.h"

#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace game {

COMPONENT(openStructure, FIELDS(objectsToFade, transparent, normalShader), STATE(activate, changed, option),
          METHODS(changeStructureState));

namespace {

/// Alpha a second: a full fade takes two seconds.
constexpr float fadeRate = 0.5f;

void forEachMaterial(Ref<SceneObject> faded, auto&& change) {
    for (const auto& renderer : faded->getAllInChildren<Renderer>(Search::includeHidden))
        for (const auto& material : renderer->ownMaterials())
            change(*material);
}

void enableColliders(Ref<SceneObject> faded, bool enabled) {
    for (const auto& collider : faded->getAllInChildren<Collider>(Search::includeHidden))
        collider->setEnabled(enabled);
}

} // namespace

void openStructure::changeStructureState() {
    option = -option;
    activate = true;
}

void openStructure::onFrame() {
    if (activate) fadeStep();
}

/// The see-through shading comes on as a fade out begins; the fade ends when the alpha leaves 0..1.
void openStructure::fadeStep() {
    if (option < 0 && !changed) {
        for (const auto& faded : objectsToFade)
            forEachMaterial(faded, [&](Material& material) { material.shader = transparent; });
        changed = true;
    }
    bool done = false;
    for (const auto& faded : objectsToFade) {
        forEachMaterial(faded, [&](Material& material) {
            const float alpha = material.color.a + Clock::frameTime() * fadeRate * option;
            material.color = material.color.withAlpha(alpha);
            done = done || alpha <= 0 || alpha >= 1;
        });
    }
    if (done) finishFade();
}

/// Faded out, the objects stay but let the player through; faded in, they are solid and plain again.
void openStructure::finishFade() {
    activate = false;
    for (const auto& faded : objectsToFade) {
        enableColliders(faded, option > 0);
        if (option < 0) continue;
        forEachMaterial(faded, [&](Material& material) {
            material.shader = normalShader;
            material.color = Color::white;
        });
    }
    if (option > 0) changed = false;
}

} // namespace game
