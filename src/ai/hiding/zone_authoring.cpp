// Laying out a hiding zone's polygon, and building its trigger from it.

#include "ai/hiding/hide_from_enemies_system.h"
#include "map/triangulator.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"
#include "platform/render/renderer.h"

namespace game {
namespace {

// Pads to three digits, so 7 becomes "007"; 1000 keeps its four.
std::string vertexName(int number) { return fmt::format("{:03}", number); }

} // namespace

// A negative index appends; any other index puts the new vertex after the one at that index. With
// three vertices and index 0, the new one is first named "004", lands at list index 1 and is
// renamed "002".
void hideFromEnemiesSystem::addNewVertex(int insertAtIndex) {
    const Ref<Transform> vertex = createObject(vertexName(vertexPosition.size() + 1), object);
    vertex->setLocalRotation(Quat::identity);
    // The first vertex has no predecessor to be offset from.
    if (!vertexPosition.empty()) {
        const Vec3 last = vertexPosition.last()->localPosition();
        vertex->setLocalPosition({last.x + newPositionOffset.x, 0, last.z + newPositionOffset.y});
    }
    if (insertAtIndex < 0) {
        vertexPosition.add(vertex);
        return;
    }
    // An index past the end skips this block: the vertex keeps its offset from the last one, and
    // the clamp below puts it at the end of the list.
    if (vertexPosition.hasIndex(insertAtIndex)) {
        const Ref<Transform> before = vertexPosition[insertAtIndex];
        // It starts on the very spot of the vertex it follows, in place of the offset set above,
        // and sits next to it among the children too.
        vertex->setLocalPosition(before->localPosition());
        vertex->setSiblingIndex(before->siblingIndex() + 1);
    }
    vertexPosition.insert(std::min(insertAtIndex + 1, vertexPosition.size()), vertex);
    renameAllVertex();
}

// An empty slot is skipped but still uses up its number: with the second of three empty, the
// others become "001" and "003".
void hideFromEnemiesSystem::renameAllVertex() {
    for (int index = 0; index < vertexPosition.size(); ++index)
        if (vertexPosition[index]) vertexPosition[index]->setName(vertexName(index + 1));
}

// The index must be in the list, since the entry is read at once. A slot whose object is already
// gone is still dropped. The remaining vertices keep their names.
void hideFromEnemiesSystem::removeVertex(int vertexIndex) {
    if (vertexPosition[vertexIndex]) destroyNow(vertexPosition[vertexIndex]);
    vertexPosition.removeAt(vertexIndex);
}

void hideFromEnemiesSystem::removeAllVertex() {
    for (const Ref<Transform> vertex : vertexPosition)
        if (vertex) destroyNow(vertex);
    vertexPosition.clear();
}

void hideFromEnemiesSystem::removeUpOffset() {
    for (const Ref<Transform> vertex : vertexPosition)
        vertex->setLocalPosition(vertex->localPosition() - object->forward() * vertex->localPosition().z);
}

void hideFromEnemiesSystem::createTileElement() {
    List<Vec2> points;
    auto mesh = Asset<Mesh>::make();
    // Points and mesh positions are filled in the same order, so an index from the triangulator
    // names the same corner in the mesh.
    for (const Ref<Transform> vertex : vertexPosition) {
        const Vec3 local = vertex->localPosition();
        points.add({local.x, local.y});
        mesh->positions.push_back({local.x, local.y, 0});
    }
    for (const int index : Triangulator(points).Triangulate())
        mesh->indices.push_back(index);
    // Normals are derived from the triangles, so positions and indices must both be filled by now.
    mesh->computeNormals();
    mesh->changed();

    wallRenderer = createObject("Wall Renderer", object);
    wallRenderer->setLocalPose(Vec3::zero, Quat::identity);
    if (const int layer = layerNamed(triggerLayer); layer >= 0)
        wallRenderer->setLayer(layer);
    else
        logWarning(
            fmt::format("WARNING: the triggerLayer \"{}\" of {} is no layer, so the wall stays on the default one",
                        triggerLayer, object->path()));
    mainMeshRenderer = wallRenderer->add<MeshRenderer>();
    mainMeshRenderer->mesh = mesh;
    // The wall gets its own copy of the material, so changes to it leave the shared asset alone.
    if (triggerMaterial) mainMeshRenderer->setMaterial(Asset<Material>::make(*triggerMaterial));
    mainMeshRenderer->setEnabled(false);
    wallRenderer->add<MeshCollider>()->setMesh(mesh);
}

void hideFromEnemiesSystem::drawPolygon() const {
    const int count = vertexPosition.size();
    // Also keeps the division by the count below from dividing by zero.
    if (count == 0) return;
    Vec3 sum;
    for (int index = 0; index < count; ++index) {
        const Vec3 here = vertexPosition[index]->position();
        // The remainder closes the outline: with four corners, index 3 is joined to index 0.
        DebugDraw::line(here, vertexPosition[(index + 1) % count]->position(), linesColor);
        sum += here;
    }
    DebugDraw::box(Bounds::around(sum / float(count), cubeGizmoScale), materialColor);
}

} // namespace game
