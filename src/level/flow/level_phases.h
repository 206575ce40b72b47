#pragma once

#include "game.h"

namespace game {

/// What the level's start and its phase switch both show and hide.
class LevelPhases : public Component {
public:
    Ref<SceneObject> fighting_env;
    Ref<SceneObject> moving_player_env;
    Ref<SceneObject> enemy_spawner; ///< The wave system. Outside `fighting_env`: it stays shown between fights.
    List<Ref<SceneObject>> moving_player_joystick; ///< The runner's controls.
    List<Ref<SceneObject>> ui_elements;            ///< The fight's controls.
    Ref<SceneObject> Joy_Stick;                    ///< The fight's stick.
    Ref<SceneObject> vocals_sound;
    Ref<SceneObject> camera_obj;           ///< The fight's camera.
    Ref<SceneObject> info_roof;            ///< The hint to head for the next roof.
    List<Ref<SceneObject>> PlayerTemplate; ///< Fighters by character number.

protected:
    LevelPhases() = default;

    Ref<SceneObject> createFighter(Vec3 position) const;
    void allowJoystick(bool allowed) const;
};

} // namespace game
