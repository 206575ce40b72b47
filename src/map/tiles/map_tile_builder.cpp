/*
 * Registers the map part as a component and runs its one-time build. createMapTileElement makes
 * the flat tile, then the block, and afterwards shows or hides them to match mapPartEnabled. Both
 * builders ask ringIsWhole first, so a broken ring yields a warning instead of a mesh.
 * mapTileCreated keeps repeated calls from building again, while the reveal state is applied on
 * each call.
 */
#include "map/tiles/map_tile_builder.h"

#include "map/map_creator.h"
#include "platform/render/renderer.h"

namespace game {

COMPONENT(mapTileBuilder,
          FIELDS(mapPartParent, mapPartBuildingIndex, mapPartFloorIndex, mapPartIndex, verticesPosition,
                 eventTriggerList, extraMapPartsToActive, mapManager, (mapPartRendererOffset, "m"),
                 (newPositionOffset, "m"), mapPartEnabled, useOtherColorIfMapPartDisabled, colorIfMapPartDisabled,
                 showGizmo, showEnabledTrigger, showVerticesDistance, mapPartMaterialColor, cubeGizmoScale,
                 gizmoLabelColor, mapLinesColor, useHandleForVertex, (handleRadius, "m", 0), showVertexHandles,
                 textMeshList, (center, "m"), mapPartName, internalName, generate3dMapPartMesh, onlyUse3dMapPartMesh,
                 generate3dMeshesShowGizmo, mapPart3dSceneObject, (mapPart3dOffset, "m"), (mapPart3dHeight, "m"),
                 textMeshParent, eventTriggerParent),
          STATE(mapPart3dMeshCreated, mapTileRenderer, mapTileMeshFilter, mapTileCreated, mainMeshRenderer,
                mapPart3dMeshRenderer, originalMapPart3dMeshRendererColor, current3dOffset),
          METHODS(createMapTileElement, calculateMapTileMesh, generateMapPart3dMesh, enableMapPart, disableMapPart,
                  setMapPartEnabledState, enableOrDisableTextMesh, enableOrDisableMapPart3dMesh,
                  enableOrDisableEventTriggerList, setWallRendererMaterialColor, set3dMapPartMaterialColor,
                  setOriginal3dMapPartMaterialColor, updateMapPart3dMeshPosition, removeMapPart3dMesh,
                  removeMapTileRenderer, setGenerate3dMapPartMeshState, setMapPartBuildingIndex,
                  setMapPartFlooorIndex, setMapPartIndex, updateComponent, addNewVertex, renameAllVertex,
                  removeVertex, removeAllVertex, reverVertexOrder, addEventTriggerToActive, removeEventTrigger,
                  removeAllEventTriggers, addMapPartTextMesh, removeTextMesh, removeAllTextMesh, setInternalName,
                  renameMapPart, updateMapPart3dMeshPositionFromEditor, generateMapPart3dMeshFromEditor,
                  setRandomMapPartColor, drawGizmos));

void mapTileBuilder::createMapTileElement() {
    if (!mapTileCreated) {
        calculateMapTileMesh();
        generateMapPart3dMesh(mapPart3dHeight);
        // Set even when the ring was refused, so a broken ring is not tried again on later calls
        // until removeMapTileRenderer clears the flag.
        mapTileCreated = true;
    }
    if (!mapPartEnabled) {
        if (useOtherColorIfMapPartDisabled) {
            // Coloured here directly because enableOrDisableTextMesh returns before its own
            // recolouring when the part has no labels.
            setWallRendererMaterialColor(colorIfMapPartDisabled);
            enableOrDisableTextMesh(false);
        } else {
            disableMapPart();
        }
        // disableMapPart hides the tile and the labels but not the block, so both branches need
        // this.
        enableOrDisableMapPart3dMesh(false);
        return;
    }
    // Reached only by a revealed part. The tile may be absent if its ring was refused.
    if (onlyUse3dMapPartMesh && mapTileRenderer) mapTileRenderer->setActive(false);
}

bool mapTileBuilder::ringIsWhole(std::string_view building) const {
    // Counting alone is not enough: three entries with one of them null would pass the size test,
    // and the builders would then read a position through the null one.
    const bool whole = verticesPosition.size() >= 3 && !verticesPosition.any([](const Ref<Transform>& v) { return !v; });
    if (!whole)
        logWarning(fmt::format("WARNING: the map part {} has {} vertices, or a missing one, so its {} is not built: "
                               "give it at least three",
                               object->path(), verticesPosition.size(), building));
    return whole;
}

// The zero local pose gives the child the parent's own frame, so mesh points taken from vertex
// positions local to the part land on those vertices.
Ref<Transform> mapTileBuilder::newChild(const std::string& name, Ref<SceneObject> parent) const {
    const Ref<Transform> child = createObject(name, parent);
    child->setLocalPose(Vec3::zero, Quat::identity);
    return child;
}

} // namespace game
