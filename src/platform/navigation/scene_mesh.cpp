/*
 * Builds the scene's mesh at the first question and caches it in two layers: `ground`, the slow
 * Recast result, and `linked`, the searchable mesh with jumps. Forgetting the links keeps the
 * ground. The finder returned is replaced after either is forgotten, so it should be fetched anew
 * for each use.
 */
#include "platform/navigation/scene_mesh.h"

#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace platform {

PHASE_TASK(sceneLoaded, 0, SceneMesh, forgetGround);

const PathFinder& SceneMesh::finder() {
    if (linked) return *linked;
    // Raised for failed builds too, so agents drop routes on the old mesh.
    ++version_;
    linked.emplace(); // A build that fails is not tried again at every question.
    try {
        if (!ground) buildGround();
        linked.emplace(ground->assemble(collectJumps()));
    } catch (const std::runtime_error& error) {
        logWarning(fmt::format("No navigation mesh in the scene \"{}\": {}", Scenes::currentName(), error.what()));
    }
    return *linked;
}

void SceneMesh::forgetGround() {
    ground.reset();
    // The linked mesh was made from the old ground, so it goes too.
    forgetLinks();
}

void SceneMesh::buildGround() {
    const NavMesh defaults;
    const Ref<NavMesh> authored = findAllComponents<NavMesh>().find([](Ref<NavMesh> mesh) { return mesh->isLive(); });
    const NavMesh& mesh = authored ? *authored : defaults;
    const Vec3 center = authored ? authored->object->position() : Vec3::zero;
    ground.emplace(Physics::staticTriangles(mesh.layers), center - mesh.size / 2, center + mesh.size / 2,
                   mesh.settings);
}

std::vector<Jump> SceneMesh::collectJumps() const {
    // The jump ends must be moved onto the ground before they can be built in, so a first mesh
    // without jumps is assembled just to find their places.
    const PathFinder unlinked(ground->assemble({}));
    std::vector<Jump> jumps;
    for (Ref<JumpLink> link : findAllComponents<JumpLink>()) {
        if (!link->isLive()) continue;
        const auto start = unlinked.snap(link->object->position());
        const auto end = link->end ? unlinked.snap(link->end->position()) : std::nullopt;
        if (start && end) {
            jumps.push_back({*start, *end, link->bothWays});
        } else {
            logWarning(fmt::format("The jump link {} needs both ends near walkable ground", link->object->path()));
        }
    }
    return jumps;
}

} // namespace platform
