#pragma once

#include "platform/render/material.h"
#include "weapons/firing/projectile_system.h"

namespace platform {
class Renderer;
} // namespace platform

namespace game {

/// Eats away the vehicle, character or object that it hits with a dissolving shader, and then removes it.
class dissolveProjectile : public projectileSystem {
public:
    enum class typeObjectFound { vehicle, regularObject, npc };

    // Settings.

    LayerMask layer; ///< What can be dissolved.
    Shader shaderToApply = Shader::none;
    Asset<Texture> dissolveTexture;
    Color dissolveColor = Color::clear; ///< Of the burning edge.
    float dissolveColorAlpha = 0;
    float timeToDestroyObject = 0.9f; ///< The fade value above which the object goes.
    std::string dissolveShaderFieldName = "_Amount";
    std::string dissolveShaderTextureFieldName = "_DissolveTexture";
    std::string dissolveShaderColorFieldName = "_DissolveColor";
    std::string dissolveShaderAlphaColorFieldName = "_DissolveColorAlpha";
    float dissolveSpeed = 4;         ///< Fade units a second.
    float currentFadeValue = 1;      ///< 0 is whole, 1 gone; the template gives the starting value.
    Ref<SceneObject> projectileMesh; ///< Hidden at the hit.

    // What it keeps.

    bool objectToDissolveFound = false;
    Ref<SceneObject> objectToDissolve;
    List<Ref<Renderer>> rendererParts;
    typeObjectFound currentTypeObjectFound = typeObjectFound::vehicle;

    /// The ability message of its contacts.
    void checkObjectDetected(Ref<Collider> collider);

protected:
    /// The fade.
    void kindFrame() override;

private:
    LISTS_PRIVATE(dissolveProjectile);

    bool findObjectToDissolve(Ref<SceneObject> touched);
    void applyShader();
    void fade();
    void removeDissolved();
};

} // namespace game
