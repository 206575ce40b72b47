#pragma once

#include "game.h"
#include "platform/render/mesh.h"

namespace platform {
class MeshRenderer;
} // namespace platform

namespace game {

class mapCreator;

/// One area of a floor, laid out as a ring of vertex nodes. It becomes a flat tile on the map layer and, when asked,
/// an extruded 3D block; it stays hidden until the player walks into one of its reveal triggers, which send it
/// "enableMapPart".
class mapTileBuilder : public Component {
public:
    // Its place in the model.

    Ref<Transform> mapPartParent; ///< The floor object.
    int mapPartBuildingIndex = 0;
    int mapPartFloorIndex = 0;
    int mapPartIndex = 0;

    // The polygon and what reveals it.

    List<Ref<Transform>> verticesPosition;      ///< In ring order; their positions local to the part give the tile.
    List<Ref<SceneObject>> eventTriggerList;    ///< The reveal triggers.
    List<Ref<SceneObject>> extraMapPartsToActive; ///< Revealed together with this part.
    Ref<mapCreator> mapManager;
    float mapPartRendererOffset = 0; ///< m from the part to its tile, along the part's depth axis.
    Vec2 newPositionOffset;          ///< m added to the step between vertices made by the vertex tool.

    // Looks.

    bool mapPartEnabled = true; ///< Revealed.
    bool useOtherColorIfMapPartDisabled = false; ///< An unrevealed part shows in that colour instead of hiding.
    Color colorIfMapPartDisabled;
    bool showGizmo = true;
    bool showEnabledTrigger = true;
    bool showVerticesDistance = false;
    Color mapPartMaterialColor = Color::white;
    Vec3 cubeGizmoScale = Vec3::one;
    Color gizmoLabelColor = Color::white;
    Color mapLinesColor = Color::yellow;
    bool useHandleForVertex = false;
    float handleRadius = 0.1f; ///< m
    bool showVertexHandles = false;
    List<Ref<SceneObject>> textMeshList; ///< Labels shown with the part.
    Vec3 center;                         ///< Mean of the vertices' world positions, worked out while laying out.
    std::string mapPartName;
    std::string internalName; ///< Its three-digit number in the floor.

    // The 3D block.

    bool generate3dMapPartMesh = false;
    bool onlyUse3dMapPartMesh = false; ///< The flat tile stays hidden.
    bool generate3dMeshesShowGizmo = false;
    Ref<SceneObject> mapPart3dSceneObject;
    Vec3 mapPart3dOffset;      ///< m from `center`.
    float mapPart3dHeight = 1; ///< m
    bool mapPart3dMeshCreated = false;

    // Kept by the code.

    Ref<SceneObject> mapTileRenderer; ///< "Map Tile Renderer".
    Asset<Mesh> mapTileMeshFilter;    ///< The flat tile's mesh.
    bool mapTileCreated = false;
    Ref<MeshRenderer> mainMeshRenderer;
    Ref<SceneObject> eventTriggerParent; ///< "Triggers Parent".
    Ref<SceneObject> textMeshParent;
    Ref<MeshRenderer> mapPart3dMeshRenderer;
    Color originalMapPart3dMeshRendererColor;
    Vec3 current3dOffset; ///< m: up by the block's height, for drawing it.

    // Building (tile_mesh.cpp, block_mesh.cpp).

    /// Builds the tile and the block once and applies the reveal state.
    void createMapTileElement();
    void calculateMapTileMesh();
    /// Builds the block, `height` m high, when the part or the model asks for blocks and the model allows them.
    void generateMapPart3dMesh(float height);
    void updateMapPart3dMeshPosition(Vec3 offset);
    void removeMapPart3dMesh();
    void removeMapTileRenderer();

    // Revealing (reveal.cpp).

    void enableMapPart();
    void disableMapPart();
    void setMapPartEnabledState(bool state) { mapPartEnabled = state; }
    void enableOrDisableTextMesh(bool state);
    void enableOrDisableMapPart3dMesh(bool state);
    void enableOrDisableEventTriggerList(bool state);
    void setWallRendererMaterialColor(Color color);
    void set3dMapPartMaterialColor(Color color);
    void setOriginal3dMapPartMaterialColor();

    // Setters.

    void setGenerate3dMapPartMeshState(bool state) { generate3dMapPartMesh = state; }
    void setMapManager(Ref<mapCreator> manager) { mapManager = manager; }
    void setMapPartParent(Ref<Transform> parent) { mapPartParent = parent; }
    void setMapPartBuildingIndex(int index) { mapPartBuildingIndex = index; }
    void setMapPartFlooorIndex(int index) { mapPartFloorIndex = index; }
    void setMapPartIndex(int index) { mapPartIndex = index; }
    void updateComponent() {} ///< An editor's refresh; nothing to refresh here.

    // Laying out (authoring/part_tools.cpp).

    /// After the vertex at `insertIndex`, or at the end when it is negative.
    void addNewVertex(int insertIndex);
    void renameAllVertex();
    void removeVertex(int vertexIndex);
    void removeAllVertex();
    void reverVertexOrder() { verticesPosition.reverse(); }
    void addEventTriggerToActive();
    void removeEventTrigger(int triggerIndex);
    void removeAllEventTriggers();
    void addMapPartTextMesh() {} ///< Labels are laid out as children by hand; the button adds none.
    void removeTextMesh(int labelIndex);
    void removeAllTextMesh();
    /// Stores the number text and renames the part after it.
    void setInternalName(const std::string& name);
    void renameMapPart();
    void updateMapPart3dMeshPositionFromEditor() { updateMapPart3dMeshPosition(mapPart3dOffset); }
    void generateMapPart3dMeshFromEditor() { generateMapPart3dMesh(mapPart3dHeight); }
    void setRandomMapPartColor();
    /// Draws the ring, its triggers, labels and block, and works out `center`.
    void drawGizmos();

private:
    /// A ring of fewer than three vertices, or with one missing, builds nothing; it warns, naming what it skips.
    bool ringIsWhole(std::string_view building) const;
    Ref<Transform> newChild(const std::string& name, Ref<SceneObject> parent) const;
};

} // namespace game
