/*
 * Swaps the shaders of an object's materials for an outline or a see-through one, and puts the
 * first ones back. The first effect applied makes storeRenderElements record each material with
 * its shader, and later calls work from that list. Outline and transparency write to the same
 * materials, so the last outline's settings are kept to be applied again when transparency ends.
 */
#include "hud/outline_object_system.h"

#include "platform/render/particle_emitter.h"

namespace game {

COMPONENT(outlineObjectSystem,
          FIELDS(useOutlineEnabled, shaderOutlineWidthName, shaderOutlineColorName, useCustomOutlineValues,
                 customOutlineWidth, customOutlineColor, useTransparencyActive, useCustomTransparencyValues,
                 (customAlphaTransparency, "", 0, 1), meshParent, ignoreParticles, useMeshesToIgnore, meshesToIgnore),
          STATE(outlineActive, transparencyActive), METHODS(disableOutlineAndRemoveUsers));

// The ignore list has to be filled before the first effect: storeRenderElements reads it once, and
// later additions would change nothing.
void outlineObjectSystem::onStart() {
    if (!useMeshesToIgnore) return;
    for (Ref<Transform> ignored : meshesToIgnore)
        if (ignored) objectsToIgnoreChildren.addAll(ignored->subtree());
}

void outlineObjectSystem::storeRenderElements() {
    // Runs once. A second pass would record the swapped shaders as the originals, and
    // restoreShaders could no longer bring the real ones back.
    if (std::exchange(renderElementsStored, true)) return;
    for (Ref<Renderer> renderer : getMeshParent()->getAllInChildren<Renderer>()) {
        if (ignoreParticles && renderer->object->get<ParticleEmitter>()) continue;
        if (renderer->materialAt(0).shader == Shader::none) continue;
        if (objectsToIgnoreChildren.contains(renderer->object)) continue;
        for (const Asset<Material>& material : renderer->ownMaterials())
            rendererParts.add({material, material->shader});
    }
}

void outlineObjectSystem::setOutlineState(bool state, Shader shaderToApply, float shaderOutlineWidth,
                                          Color shaderOutlineColor, Ref<playerController> newPlayerToCheck) {
    outlineActive = state;
    if (!useOutlineEnabled) return;
    if (!state) {
        playerControllerList.remove(newPlayerToCheck);
        // With players A and B listed, A letting go leaves B in the list and the outline on; when
        // B lets go too, the shaders are restored.
        if (playerControllerList.empty()) restoreShaders();
        return;
    }
    currentOutlineShader = shaderToApply;
    currentOutlineWidht = shaderOutlineWidth;
    currentOutlieColor = shaderOutlineColor;
    applyOutline();
    // A call without a player still outlines the object but adds no one to the list that holds the
    // outline.
    if (newPlayerToCheck) playerControllerList.addOnce(newPlayerToCheck);
}

void outlineObjectSystem::applyOutline() {
    storeRenderElements();
    for (const Part& part : rendererParts) {
        part.material->shader = currentOutlineShader;
        part.material->setFloat(shaderOutlineWidthName,
                                useCustomOutlineValues ? customOutlineWidth : currentOutlineWidht);
        part.material->setColor(shaderOutlineColorName,
                                useCustomOutlineValues ? customOutlineColor : currentOutlieColor);
    }
}

void outlineObjectSystem::setTransparencyState(bool state, Shader shaderToApply, float alphaTransparency) {
    transparencyActive = state;
    if (!useTransparencyActive) return;
    // If an outline is still on, its shader, width and colour come back rather than the original
    // shaders.
    if (!state) return outlineActive && useOutlineEnabled ? applyOutline() : restoreShaders();
    storeRenderElements();
    for (const Part& part : rendererParts) {
        part.material->shader = shaderToApply;
        part.material->color.a = useCustomTransparencyValues ? customAlphaTransparency : alphaTransparency;
    }
}

void outlineObjectSystem::restoreShaders() {
    // Before the first effect the list is empty, and this does nothing.
    for (const Part& part : rendererParts)
        part.material->shader = part.originalShader;
}

void outlineObjectSystem::disableOutlineAndRemoveUsers() {
    useOutlineEnabled = outlineActive = useTransparencyActive = transparencyActive = false;
    playerControllerList.clear();
}

} // namespace game
