#pragma once

#include "game.h"
#include "platform/render/renderer.h"

namespace game {

/// Holds a fight building's parts.
class BuildingTextureHandler : public Component {
public:
    Ref<MeshRenderer> MyMeshRenderer;
    Ref<SceneObject> MyLevelTrigger; ///< On the roof; hidden once its fight has started.
    List<Asset<Material>> MyBlinkingMaterials;
    List<Asset<Material>> MySimpleMaterials;
};

} // namespace game
