#include "map/map_creator.h"
#include "map/tiles/map_tile_builder.h"

namespace game {

// Revealing a part: its tile, labels, block and the icons of the map objects that belong to it.

void mapTileBuilder::enableMapPart() {
    if (!mapPartEnabled) {
        if (mapTileRenderer && !onlyUse3dMapPartMesh) mapTileRenderer->setActive(true);
        enableOrDisableTextMesh(true);
        // A part without labels is recoloured too, or it would keep its unrevealed colour.
        if (useOtherColorIfMapPartDisabled) setWallRendererMaterialColor(mapPartMaterialColor);
        // Set before the extra parts are revealed, so that parts that name each other end.
        mapPartEnabled = true;
        mapManager->enableOrDisableSingleMapIconByMapPartIndex(mapPartBuildingIndex, mapPartIndex, mapPartFloorIndex,
                                                               true);
        enableOrDisableEventTriggerList(false);
        for (const Ref<SceneObject>& extra : extraMapPartsToActive)
            extra->get<mapTileBuilder>()->enableMapPart();
        enableOrDisableMapPart3dMesh(true);
    }
    mapManager->setCurrentMapPartIndex(mapPartIndex);
}

void mapTileBuilder::disableMapPart() {
    if (mapTileRenderer) mapTileRenderer->setActive(false);
    enableOrDisableTextMesh(false);
    mapPartEnabled = false;
}

void mapTileBuilder::enableOrDisableTextMesh(bool state) {
    if (textMeshList.empty()) return;
    for (const Ref<SceneObject>& label : textMeshList)
        label->setActive(state);
    if (useOtherColorIfMapPartDisabled) setWallRendererMaterialColor(state ? mapPartMaterialColor : colorIfMapPartDisabled);
}

void mapTileBuilder::enableOrDisableEventTriggerList(bool state) {
    for (const Ref<SceneObject>& trigger : eventTriggerList)
        trigger->setActive(state);
}

} // namespace game
