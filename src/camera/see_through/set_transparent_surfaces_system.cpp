/*
 * Holds the faded objects with the IDs of the players looking through them, and runs a fade for
 * each of their materials. Adding an object swaps in the transparent shader and lowers the
 * opacity; removing it drops the entry at once and raises the opacity again. A material's record
 * lives on in changedMaterials until that second fade is done, so the original values survive an
 * object being hit again halfway.
 */
#include "camera/see_through/set_transparent_surfaces_system.h"

#include "platform/render/renderer.h"

namespace game {

// The faded objects hold the fades that run on them, so a copy of the registry starts empty.
COMPONENT(setTransparentSurfacesSystem,
          FIELDS(transparentShader, (alphaBlendSpeed, "1/s", 0), (alphaTransparency, "", 0, 1)),
          CODE_ONLY(surfaceInfoList), METHODS(addNewSurface, removeSurface, checkSurfacesToRemove));

int setTransparentSurfacesSystem::indexOf(Ref<SceneObject> surface) const {
    return surfaceInfoList.indexWhere([&](const surfaceInfo& info) { return info.surfaceSceneObject == surface; });
}

void setTransparentSurfacesSystem::addNewSurface(Ref<SceneObject> surface) {
    surfaceInfo info;
    info.surfaceSceneObject = surface;
    for (const Ref<Renderer> renderer : surface->getAllInChildren<Renderer>()) {
        for (const Asset<Material>& material : renderer->ownMaterials()) {
            // The record has to be taken before the next line, since it stores the shader that the
            // material has now.
            info.materialInfoList.add(recordOf(material));
            material->shader = transparentShader;
            setAlphaValue(info.materialInfoList.last(), true);
        }
    }
    surfaceInfoList.add(info);
}

Shared<setTransparentSurfacesSystem::materialInfo> setTransparentSurfacesSystem::recordOf(Asset<Material> material) {
    // A known material is in the middle of a fade or at its end. Recording it afresh at, say,
    // opacity 0.6 would make 0.6 the value it returns to.
    if (const auto known = changedMaterials.find([&](const auto& info) { return info->surfaceMaterial == material; }))
        return known;
    changedMaterials.add(Shared<materialInfo>::make({material, {}, material->color.a, material->shader}));
    return changedMaterials.last();
}

void setTransparentSurfacesSystem::addPlayerIDToSurface(int playerID, Ref<SceneObject> surface) {
    // A surface that is not registered is passed over.
    if (const int index = indexOf(surface); index >= 0) surfaceInfoList[index].playerIDs.addOnce(playerID);
}

void setTransparentSurfacesSystem::removeSurface(int index) {
    for (const auto& material : surfaceInfoList[index].materialInfoList)
        setAlphaValue(material, false);
    surfaceInfoList.removeAt(index);
}

void setTransparentSurfacesSystem::checkSurfacesToRemove() {
    // Runs backwards because removeSurface shifts the later entries down by one.
    for (int index = surfaceInfoList.size() - 1; index >= 0; --index)
        if (surfaceInfoList[index].numberOfPlayersFound() == 0) removeSurface(index);
}

void setTransparentSurfacesSystem::setAlphaValue(Shared<materialInfo> material, bool changingToTransparent) {
    // Both directions use the record's one handle, so that two fades don't pull at the same
    // opacity.
    restart(material->alphaBlendRoutine, fade(material, changingToTransparent));
}

Sequence setTransparentSurfacesSystem::fade(Shared<materialInfo> material, bool changingToTransparent) {
    const Asset<Material> faded = material->surfaceMaterial;
    const float target = changingToTransparent ? alphaTransparency : material->originalAlphaColor;
    // The exact comparison ends because moveToward stops on the target instead of passing it. At
    // speed 5, going from 1 to 0.2 takes about 0.16 s.
    while (faded->color.a != target) {
        faded->color.a = moveToward(faded->color.a, target, Clock::frameTime() * alphaBlendSpeed);
        co_await nextFrame();
    }
    if (changingToTransparent) co_return;
    // The original shader waits until the opacity is fully back, and only then is the record given
    // up.
    faded->shader = material->originalShader;
    changedMaterials.remove(material);
}

} // namespace game
