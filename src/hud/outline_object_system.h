#pragma once

#include "game.h"
#include "platform/render/renderer.h"

namespace game {

class playerController;

/// Outlines an object that can be used or grabbed, or makes it see-through, by swapping its materials' shaders.
class outlineObjectSystem : public Component {
public:
    bool useOutlineEnabled = true;
    std::string shaderOutlineWidthName = "_Outline";
    std::string shaderOutlineColorName = "_OutlineColor";
    bool useCustomOutlineValues = false; ///< Its own width and colour, not the caller's.
    float customOutlineWidth = 0.05f;
    Color customOutlineColor = Color::yellow;

    bool useTransparencyActive = true;
    bool useCustomTransparencyValues = false;
    float customAlphaTransparency = 0;

    Ref<SceneObject> meshParent; ///< Its own object when not set.
    bool ignoreParticles = false;
    bool useMeshesToIgnore = false;
    List<Ref<Transform>> meshesToIgnore; ///< Each with all below it.

    bool outlineActive = false;
    bool transparencyActive = false;

    /// The outline stays until the last player that asked for it lets go.
    void setOutlineState(bool state, Shader shaderToApply, float shaderOutlineWidth, Color shaderOutlineColor,
                         Ref<playerController> newPlayerToCheck);
    void setTransparencyState(bool state, Shader shaderToApply, float alphaTransparency);
    /// For good. The materials keep the shaders that they have now.
    void disableOutlineAndRemoveUsers();

    bool isOutlineActive() const { return outlineActive; }
    bool isTransparencyActive() const { return transparencyActive; }
    Ref<SceneObject> getMeshParent() const { return meshParent ? meshParent : object; }

    void onStart() override;

private:
    /// One material slot.
    struct Part {
        Asset<Material> material;
        Shader originalShader;
    };

    void storeRenderElements();
    void applyOutline();
    void restoreShaders();

    bool renderElementsStored = false;
    List<Part> rendererParts;
    List<Ref<Transform>> objectsToIgnoreChildren;
    List<Ref<playerController>> playerControllerList;

    // Of the last outline, to bring it back after see-through.
    Shader currentOutlineShader = Shader::none;
    float currentOutlineWidht = 0;
    Color currentOutlieColor;
};

} // namespace game
