#include "ai/vision/field_of_view_mesh_system.h"

#include "platform/render/renderer.h"

#include <algorithm>

namespace game {

RECORD(fieldOfViewMeshSystem::viewCastInfo, STATE(hit, point, (dst, "m"), (angle, "degrees")));
RECORD(fieldOfViewMeshSystem::edgeInfo, STATE(pointA, pointB));
COMPONENT(fieldOfViewMeshSystem,
          FIELDS(originalColor, alertColor, (viewRadius, "m", 0), (viewAngle, "degrees", 0), obstacleMask,
                 (meshResolution, "1/degree", 0), (edgeResolveIterations, "", 0), (edgeDstThreshold, "m", 0),
                 (maskCutawayDst, "m"), useObstacleRaycast, fieldOfViewActive, viewMeshFilter, mainMeshRenderer),
          STATE(viewMesh, stepCount, (stepAngleSize, "degrees"), viewPoints, vertexCount),
          METHODS(setActiveState, setRegularColor, setAlertColor, setMaterialColor));

void fieldOfViewMeshSystem::onStart() {
    if (!fieldOfViewActive) return;
    viewMesh = Asset<Mesh>::make();
    viewMesh->name = "View Mesh";
    viewMeshFilter->mesh = viewMesh;
    setMaterialColor(originalColor);
}

void fieldOfViewMeshSystem::setActiveState(bool state) {
    if (fieldOfViewActive) object->setActive(state);
}

void fieldOfViewMeshSystem::setMaterialColor(Color newColor) { mainMeshRenderer->ownMaterial()->color = newColor; }

// One ray, level whatever the tilt of the character.

fieldOfViewMeshSystem::viewCastInfo fieldOfViewMeshSystem::ViewCast(float globalAngle) const {
    const float radians = globalAngle * degreesToRadians;
    const Vec3 direction{std::sin(radians), 0, std::cos(radians)};
    const RayHit hit =
        fanRays ? fanRays->cast(direction) : Physics::castRay(object->position(), direction, viewRadius, obstacleMask);
    if (hit && useObstacleRaycast) return {true, hit.point, hit.distance, globalAngle};
    return {false, object->position() + direction * viewRadius, viewRadius, globalAngle};
}

fieldOfViewMeshSystem::edgeInfo fieldOfViewMeshSystem::FindEdge(viewCastInfo minViewCast,
                                                                viewCastInfo maxViewCast) const {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    Vec3 minPoint;
    Vec3 maxPoint;
    for (int i = 0; i < edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) / 2;
        const viewCastInfo middle = ViewCast(angle);
        const bool sameSide =
            middle.hit == minViewCast.hit && std::abs(minViewCast.dst - middle.dst) <= edgeDstThreshold;
        if (sameSide) {
            minAngle = angle;
            minPoint = middle.point;
        } else {
            maxAngle = angle;
            maxPoint = middle.point;
        }
    }
    return {minPoint, maxPoint};
}

// The rebuild.

void fieldOfViewMeshSystem::onLateFrame() {
    if (!fieldOfViewActive) return;
    buildMesh(!castFan());
}

// A guard who stands where he stood, among colliders that stand as they stood, as one on watch does between turns,
// would find the same points again: his rays are then not cast.
bool fieldOfViewMeshSystem::castFan() {
    stepCount = roundToInt(viewAngle * meshResolution);
    // Without a ray there is no fan.
    if (stepCount == 0) {
        viewPoints.clear();
        castRays.reset();
        return true;
    }
    stepAngleSize = viewAngle / float(stepCount);
    const float firstAngle = object->eulerAngles().y - viewAngle / 2;
    // Dozens of rays, with those that find the edges, all from here.
    fanRays.emplace(object->position(), viewRadius, obstacleMask);
    const Spread spread{firstAngle,       stepCount,         stepAngleSize, edgeResolveIterations,
                        edgeDstThreshold, useObstacleRaycast};
    if (castRays == fanRays && castSpread == spread) {
        fanRays.reset();
        return false;
    }
    viewPoints.clear();
    viewCastInfo previous;
    for (int i = 0; i <= stepCount; ++i) {
        const viewCastInfo cast = ViewCast(firstAngle + stepAngleSize * float(i));
        if (i > 0) addEdge(previous, cast);
        viewPoints.add(cast.point);
        previous = cast;
    }
    castRays = std::move(fanRays);
    castSpread = spread;
    fanRays.reset();
    return true;
}

void fieldOfViewMeshSystem::addEdge(const viewCastInfo& previous, const viewCastInfo& next) {
    const bool bothHitApart = previous.hit && next.hit && std::abs(previous.dst - next.dst) > edgeDstThreshold;
    if (previous.hit == next.hit && !bothHitApart) return;
    const edgeInfo edge = FindEdge(previous, next);
    if (edge.pointA != Vec3::zero) viewPoints.add(edge.pointA);
    if (edge.pointB != Vec3::zero) viewPoints.add(edge.pointB);
}

// The mesh's arrays are written in place, and its triangles only when their number changes: a crowd's fans are built
// anew every frame, and arrays of their own, copied into fresh ones of the mesh, were that many more lines to read.
// A fan that is as it was, as that of a guard in the open is from one frame to the next, leaves the mesh alone: its
// normals and indices are then neither worked out nor checked, nor is it sent to be drawn again.
void fieldOfViewMeshSystem::buildMesh(bool sameFan) {
    // The same points seen from the same place lie where they lay in the object's space.
    const Mat4 from = object->worldMatrix();
    if (sameFan && std::ranges::equal(from.m, placedFrom.m)) return;
    placedFrom = from;
    // The origin and the rim; no points, no fan.
    vertexCount = viewPoints.empty() ? 0 : viewPoints.size() + 1;
    if (!placeVertices()) return;
    std::vector<std::uint32_t>& triangles = viewMesh->indices;
    if (const std::size_t corners = std::size_t(std::max(vertexCount - 2, 0)) * 3; triangles.size() != corners) {
        triangles.resize(corners);
        for (int k = 0; k < vertexCount - 2; ++k) {
            triangles[3 * k] = 0;
            triangles[3 * k + 1] = k + 1;
            triangles[3 * k + 2] = k + 2;
        }
    }
    viewMesh->computeNormals();
    viewMesh->changed();
}

bool fieldOfViewMeshSystem::placeVertices() {
    std::vector<Vec3>& vertices = viewMesh->positions;
    bool moved = std::ssize(vertices) != vertexCount;
    vertices.resize(vertexCount);
    if (vertexCount > 0) vertices[0] = Vec3::zero;
    for (int k = 0; k < viewPoints.size(); ++k) {
        const Vec3 vertex = object->pointToLocal(viewPoints[k]) + Vec3{0, 0, maskCutawayDst};
        // Equal as vectors are, within a hundredth of a millimetre: a guard who walks moves every point of his fan
        // in the world, and they come back to his own space a little rounded.
        if (!moved && vertex == vertices[k + 1]) continue;
        vertices[k + 1] = vertex;
        moved = true;
    }
    return moved;
}

} // namespace game
