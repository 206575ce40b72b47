/*
 * Raises a part's vertex ring into an upright block and looks after the block's scene object.
 * generateMapPart3dMesh checks the switches and the ring, drops the previous block, places a new
 * object and fills its mesh through extrude, which gets its caps from Triangulator. The remaining
 * methods move, hide, recolour or destroy that object, and leave the scene alone while there is
 * none.
 */
#include "map/map_creator.h"
#include "map/tiles/map_tile_builder.h"
#include "map/triangulator.h"
#include "platform/render/renderer.h"

namespace game {

// The 3D block: the ring extruded upwards, for the map's 3D view.

namespace {

// Drops the height but keeps the ring's order, so an index into the plan also fits the bottom
// vertices.
List<Vec2> groundPlan(const List<Vec3>& ring) {
    List<Vec2> plan;
    for (const Vec3 point : ring)
        plan.add({point.x, point.z});
    return plan;
}

/// Bottom faces down, sides, top faces up: 2n vertices, bottom ring first.
void extrude(Mesh& mesh, const List<Vec3>& bottom, float height) {
    const int n = bottom.size();
    for (const Vec3 point : bottom)
        mesh.positions.push_back(point);
    for (const Vec3 point : bottom)
        mesh.positions.push_back(point + Vec3{0, height, 0});

    const List<int> plan = Triangulator(groundPlan(bottom)).Triangulate();
    // Triangulate gives one winding whichever way the ring runs, so the bottom takes each triangle
    // backwards. With n = 3 and a plan of 0, 1, 2, the bottom gets 2, 1, 0 and the top 3, 4, 5.
    for (int i = 0; i + 2 < plan.size(); i += 3) {
        mesh.indices.push_back(plan[i + 2]);
        mesh.indices.push_back(plan[i + 1]);
        mesh.indices.push_back(plan[i]);
    }
    for (int i = 0; i < n; ++i) {
        // The last side closes the ring: with n = 4, i = 3 gives j = 0 and the triangles 0, 3, 7
        // and 7, 4, 0. Unlike the caps, the sides follow the ring's order.
        const int j = i + 1 < n ? i + 1 : 0;
        for (const int index : {j, i, n + i, n + i, n + j, j})
            mesh.indices.push_back(index);
    }
    // The top ring has the bottom's ground plan.
    for (const int index : plan)
        mesh.indices.push_back(index + n);
    mesh.computeNormals();
    mesh.changed();
}

} // namespace

void mapTileBuilder::generateMapPart3dMesh(float height) {
    if (!(generate3dMapPartMesh || mapManager->generateFull3dMapMeshes) || !mapManager->generate3dMeshesActive) return;
    // The reads of the first two vertices below rely on this check. Returning before the removal
    // leaves an earlier block standing.
    if (!ringIsWhole("3D block")) return;
    removeMapPart3dMesh();
    mapPart3dMeshCreated = true;

    mapPart3dSceneObject = createObject(object->name() + " - 3d Mesh", object);
    // A world pose without rotation keeps local y upright however the part is turned, so extrude
    // can add the height to y.
    mapPart3dSceneObject->setPose(center + mapPart3dOffset, Quat::identity);
    if (const int layer = layerNamed(mapManager->mapLayer); layer >= 0) mapPart3dSceneObject->setLayer(layer);
    mapPart3dMeshRenderer = mapPart3dSceneObject->add<MeshRenderer>();
    mapPart3dMeshRenderer->castsShadows = false;
    if (mapManager->mapPart3dMeshMaterial) {
        mapPart3dMeshRenderer->setMaterial(mapManager->mapPart3dMeshMaterial);
        originalMapPart3dMeshRendererColor = mapManager->mapPart3dMeshMaterial->color;
    }

    // Turn the ring so that its sides face outwards: the part keeps the order it is turned to.
    const Vec3 fromFirst = (center - verticesPosition[0]->position()).normalized();
    const Vec3 fromSecond = (center - verticesPosition[1]->position()).normalized();
    if (angleBetween(fromFirst, Vec3::forward) < angleBetween(fromSecond, Vec3::forward)) verticesPosition.reverse();

    List<Vec3> bottom;
    for (const Ref<Transform>& vertex : verticesPosition)
        bottom.add(mapPart3dSceneObject->pointToLocal(vertex->position()));
    auto mesh = Asset<Mesh>::make();
    extrude(*mesh, bottom, height);
    mapPart3dMeshRenderer->mesh = mesh;

    mapManager->addMapPart3dMeshToFloorParent(object, mapPart3dSceneObject);
}

void mapTileBuilder::updateMapPart3dMeshPosition(Vec3 offset) {
    if (mapPart3dSceneObject) mapPart3dSceneObject->setPosition(center + offset);
}

void mapTileBuilder::removeMapPart3dMesh() {
    if (mapPart3dSceneObject) destroyNow(mapPart3dSceneObject);
    mapPart3dSceneObject = nullptr;
    mapPart3dMeshRenderer = nullptr;
    mapPart3dMeshCreated = false;
}

void mapTileBuilder::enableOrDisableMapPart3dMesh(bool state) {
    if (mapPart3dSceneObject) mapPart3dSceneObject->setActive(state);
}

// A colour set while there is no block is not remembered for a later one.
void mapTileBuilder::set3dMapPartMaterialColor(Color color) {
    if (mapPart3dMeshRenderer) mapPart3dMeshRenderer->ownMaterial()->color = color;
}

void mapTileBuilder::setOriginal3dMapPartMaterialColor() { set3dMapPartMaterialColor(originalMapPart3dMeshRendererColor); }

} // namespace game
