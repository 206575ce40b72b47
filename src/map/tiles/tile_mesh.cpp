/*
 * Triangulates the ring's local x and y into a flat mesh and shows it through a child object of
 * the part. The mesh is refilled on each calculateMapTileMesh call, while the child and its
 * renderer are made once and kept until removeMapTileRenderer.
 */
#include "map/map_creator.h"
#include "map/tiles/map_tile_builder.h"
#include "map/triangulator.h"
#include "platform/render/renderer.h"

namespace game {

// The flat tile: the ring in the part's own plane, which the tools lay flat in the level.

void mapTileBuilder::calculateMapTileMesh() {
    if (!ringIsWhole("tile")) return;
    List<Vec2> points;
    for (const Ref<Transform>& vertex : verticesPosition)
        points.add({vertex->localPosition().x, vertex->localPosition().y});

    if (!mapTileMeshFilter) mapTileMeshFilter = Asset<Mesh>::make();
    Mesh& mesh = *mapTileMeshFilter;
    // The mesh is reused between builds; without clearing, a second build would append its
    // vertices to the old ones.
    mesh.clear();
    for (const Vec2 point : points)
        mesh.positions.push_back({point.x, point.y, 0});
    for (const int index : Triangulator(points).Triangulate())
        mesh.indices.push_back(index);
    mesh.computeNormals();
    mesh.changed();

    // The offset, layer and material are read only here, so changing them later needs
    // removeMapTileRenderer before the next build.
    if (!mapTileRenderer) {
        mapTileRenderer = newChild("Map Tile Renderer", object);
        mapTileRenderer->setLocalPosition({0, 0, -mapPartRendererOffset});
        if (const int layer = layerNamed(mapManager->mapLayer); layer >= 0) mapTileRenderer->setLayer(layer);
        mainMeshRenderer = mapTileRenderer->add<MeshRenderer>();
        mainMeshRenderer->castsShadows = false;
        // A copy for each tile, so that tinting one part does not tint the others.
        if (mapManager->floorMaterial) mainMeshRenderer->setMaterial(Asset<Material>::make(*mapManager->floorMaterial));
    }
    mainMeshRenderer->mesh = mapTileMeshFilter;
    setWallRendererMaterialColor(mapPartMaterialColor);
    mapTileCreated = true;
}

void mapTileBuilder::removeMapTileRenderer() {
    if (mapTileRenderer) destroyNow(mapTileRenderer);
    mapTileRenderer = nullptr;
    mainMeshRenderer = nullptr;
    mapTileMeshFilter = {};
    mapTileCreated = false;
}

void mapTileBuilder::setWallRendererMaterialColor(Color color) {
    if (mainMeshRenderer) mainMeshRenderer->ownMaterial()->color = color;
}

} // namespace game
