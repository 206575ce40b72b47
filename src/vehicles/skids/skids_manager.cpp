/*
 * Stores tyre marks in a fixed ring and draws them as one mesh. AddSkidMark writes a slot and
 * raises `updated`; the late frame then rebuilds the whole mesh once, however many marks the frame
 * added. Indices handed to callers keep growing and become slots only through the remainder by
 * `maxMarks`, which lets drawsSegment tell a mark still in the ring from an overwritten one.
 */
#include "vehicles/skids/skids_manager.h"

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace game {

RECORD(skidsManager::markSection,
       STATE(position, normal, tangent, positionLeft, positionRight, (intensity, "", 0, 1), lastIndex));
COMPONENT(skidsManager,
          FIELDS((maxMarks, "", 1), (markWidth, "m", 0), (groundOffset, "m"), (minDistance, "m", 0), originalMesh),
          STATE(updated, numMarks), CODE_ONLY(skidmarks, currentMesh));

void skidsManager::onStart() {
    skidmarks.clear();
    // The list is sized only here, while slots are computed from `maxMarks`; the two must stay
    // equal, or a slot could fall outside the list.
    skidmarks.resize(maxMarks);
    currentMesh = Asset<Mesh>::make();
    originalMesh->getOrAdd<MeshRenderer>()->mesh = currentMesh;
    // The marks are in world coordinates, so the mesh stays at the origin.
    originalMesh->setParent(object);
    originalMesh->setPose(Vec3{}, Quat::identity);
}

int skidsManager::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.0f);
    // The empty check also guards the remainder below against a `maxMarks` of 0. An intensity of 0
    // is accepted and gives a fully transparent mark.
    if (intensity < 0 || skidmarks.empty()) return -1;

    // With 1000 marks allowed, mark 1003 goes to slot 3 and overwrites mark 3.
    markSection& mark = skidmarks[numMarks % maxMarks];
    mark.position = position + normal * groundOffset;
    mark.normal = normal;
    mark.intensity = intensity;
    mark.lastIndex = lastIndex;
    if (lastIndex != -1) {
        markSection& previous = skidmarks[lastIndex % maxMarks];
        // Sideways is at right angles to both the travel and the ground's normal. A width of 0.3
        // puts each edge 0.15 from the centre.
        const Vec3 side = cross(mark.position - previous.position, normal).normalized();
        const Vec3 halfWidth = side * (markWidth * 0.5f);
        mark.positionLeft = mark.position + halfWidth;
        mark.positionRight = mark.position - halfWidth;
        mark.tangent = Vec4{side.x, side.y, side.z, 1};
        // A trail's first mark takes its edges from the second, so its first quad has no area.
        if (previous.lastIndex == -1) {
            previous.tangent = mark.tangent;
            previous.positionLeft = mark.positionLeft;
            previous.positionRight = mark.positionRight;
        }
    }
    updated = true;
    return numMarks++;
}

void skidsManager::onLateFrame() {
    if (!updated) return;
    updated = false;
    rebuildMesh();
}

bool skidsManager::drawsSegment(int slot) const {
    const int previous = skidmarks[slot].lastIndex;
    // With 1003 marks added and room for 1000, the ring holds 3 to 1002 and `previous` must be
    // above 3. Index 2 would lead to slot 2, now mark 1002, and stretch a quad to an unrelated
    // place. Before the ring fills, the bound is negative and lets every index through.
    return previous != -1 && previous > numMarks - maxMarks;
}

void skidsManager::rebuildMesh() {
    Mesh& mesh = *currentMesh;
    mesh.clear();
    const int used = std::min(numMarks, maxMarks);
    for (int slot = 0; slot < used; ++slot) {
        if (!drawsSegment(slot)) continue;
        const markSection& mark = skidmarks[slot];
        const markSection& previous = skidmarks[mark.lastIndex % maxMarks];
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(),
                              {previous.positionLeft, previous.positionRight, mark.positionLeft, mark.positionRight});
        mesh.normals.insert(mesh.normals.end(), {previous.normal, previous.normal, mark.normal, mark.normal});
        // Intensity travels as alpha, so a quad fades evenly from the earlier mark's darkness to
        // the later one's.
        const Color before{0, 0, 0, previous.intensity};
        const Color after{0, 0, 0, mark.intensity};
        mesh.colors.insert(mesh.colors.end(), {before, before, after, after});
        mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // Two triangles share the edge from the earlier right corner to the later left one. For
        // the second quad `first` is 4, giving 4, 6, 5 and 6, 7, 5.
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    mesh.changed();
}

} // namespace game
