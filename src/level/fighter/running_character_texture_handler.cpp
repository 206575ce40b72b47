/*
 * Puts the chosen character's materials and meshes on the runner's body and head parts whenever
 * the component is enabled, so a selection changed in between shows at the next enabling.
 */
#include "level/fighter/running_character_texture_handler.h"

#include "level/flow/game_data.h"

namespace game {

RECORD(CharacterInfo, FIELDS(MaterialsOfPlayer_Head, MaterialsOfPlayer_Body, headMesh, bodyMesh));
COMPONENT(RunningCharacterTextureHandler, FIELDS(MeshesOfPlayer_Body, MeshesOfPlayer_Head, PlayersInfo));

namespace {

void dress(const List<Ref<SceneObject>>& parts, Asset<Material> material, Asset<Mesh> mesh) {
    for (const Ref<SceneObject> part : parts) {
        // Each part must carry a SkinnedRenderer, since it is used untested.
        const Ref<SkinnedRenderer> renderer = part->get<SkinnedRenderer>();
        renderer->setMaterial(material);
        if (mesh) renderer->mesh = mesh;
    }
}

} // namespace

void RunningCharacterTextureHandler::onEnable() {
    // The number runs from 1 to 3 and is used as the index, so the list needs four entries, with
    // entry 0 unused.
    const CharacterInfo look = PlayersInfo[game_data::Instance()->get_ist_character_no()];
    dress(MeshesOfPlayer_Body, look.MaterialsOfPlayer_Body, look.bodyMesh);
    dress(MeshesOfPlayer_Head, look.MaterialsOfPlayer_Head, look.headMesh);
}

} // namespace game
