#pragma once

#include "game.h"
#include "platform/render/renderer.h"

namespace game {

/// One character's look. A picture fits only the shape that it was painted for, so the meshes go with the materials.
struct CharacterInfo {
    Asset<Material> MaterialsOfPlayer_Head;
    Asset<Material> MaterialsOfPlayer_Body;
    Asset<Mesh> headMesh; ///< Without one the shape stays.
    Asset<Mesh> bodyMesh;
};

/// Dresses the runner as the character that the player has chosen.
class RunningCharacterTextureHandler : public Component {
public:
    List<Ref<SceneObject>> MeshesOfPlayer_Body;
    List<Ref<SceneObject>> MeshesOfPlayer_Head;
    List<CharacterInfo> PlayersInfo; ///< By character number.

    void onEnable() override;
};

} // namespace game
