#pragma once

#include "game.h"
#include "platform/render/material.h"

namespace game {

/// The scene's registry of faded objects. Each stays faded for as long as any player looks through it.
class setTransparentSurfacesSystem : public Component {
public:
    struct materialInfo {
        Asset<Material> surfaceMaterial;
        SequenceHandle alphaBlendRoutine;
        float originalAlphaColor = 1;
        Shader originalShader = Shader::none;
    };

    struct surfaceInfo {
        Ref<SceneObject> surfaceSceneObject;
        List<Shared<materialInfo>> materialInfoList;
        List<int> playerIDs;

        int numberOfPlayersFound() const { return playerIDs.size(); }
    };

    Shader transparentShader = Shader::none;
    float alphaBlendSpeed = 5; ///< Opacity a second.
    float alphaTransparency = 0.2f;
    List<surfaceInfo> surfaceInfoList;

    bool listContainsSurface(Ref<SceneObject> surface) const { return indexOf(surface) >= 0; }
    /// Starts fading every material on and under the object.
    void addNewSurface(Ref<SceneObject> surface);
    /// A player counts once.
    void addPlayerIDToSurface(int playerID, Ref<SceneObject> surface);
    void removePlayerIDToSurface(int playerID, int index) { surfaceInfoList[index].playerIDs.remove(playerID); }
    /// Fades it back.
    void removeSurface(int index);
    /// Removes those that nobody looks through.
    void checkSurfacesToRemove();
    void setAlphaValue(Shared<materialInfo> material, bool changingToTransparent);

private:
    int indexOf(Ref<SceneObject> surface) const;
    Shared<materialInfo> recordOf(Asset<Material> material);
    Sequence fade(Shared<materialInfo> material, bool changingToTransparent);

    /// All that are not yet back to normal, so that one which is hit again keeps its true shader and opacity.
    List<Shared<materialInfo>> changedMaterials;
};

} // namespace game
