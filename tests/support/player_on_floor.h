#pragma once

#include "support/play_test.h"

namespace game {

/// The real player at the origin, facing +z on a bare floor.
class PlayerOnFloor : public PlayTest {
protected:
    PlayerOnFloor() {
        openObjects(R"([{"template": "managers"}, {"template": "player/player", "name": "Player"},
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 200]}}}])");
        character = at("Player/Character");
        camera = at("Player")->find("**/Main Camera");
        stepSeconds(1);
    }

    Ref<SceneObject> character;
    Ref<SceneObject> camera;
};

} // namespace game
