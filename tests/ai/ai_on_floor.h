#pragma once

#include "ai/navigation/ai_nav_mesh.h"
#include "foundation/motor/player_controller.h"
#include "support/play_test.h"

namespace game {

/// A computer character at the origin, facing +z on a bare floor, in the compound's factions. `add` puts more in.
class AIOnFloor : public PlayTest {
protected:
    void open(const std::string& moreObjects = "") {
        openObjects(R"([{"template": "managers"}, {"template": "ai/factions"},
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 200]}}},
            {"template": "ai/character", "name": "Guard"})" +
                    (moreObjects.empty() ? "" : ", " + moreObjects) + "]");
        guard = at("Guard/Character");
        walker = guard->get<AINavMesh>();
        motor = guard->get<playerController>();
        step();
    }
    /// What the motor was last handed.
    Vec3 handed() const { return motor->navMeshMoveInput; }

    Ref<SceneObject> guard;
    Ref<AINavMesh> walker;
    Ref<playerController> motor;
};

} // namespace game
