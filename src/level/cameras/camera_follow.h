#pragma once

#include "game.h"
#include "platform/physics/collider.h"

namespace game {

class EnemyWave_System;
class EnemyWaveSystem;

/// The rig of the fight's side view, tagged "MC_gb". The main camera is its child.
class CameraFollow : public Component {
public:
    Vec3 MiddlePosition; ///< The point that is followed.
    Ref<SceneObject> Player_Pos_For_Magic_Kick;
    List<Ref<SceneObject>> targets;
    float distanceToTarget = 10;
    float heightOffset = -2; ///< Negative is above the target.
    float viewAngle = -6;    ///< Negative looks down, by about 0.64 degrees for each unit.
    Vec3 AdditionalOffset;
    bool FollowZAxis = false;
    float DampX = 3;
    float DampY = 2;
    float DampZ = 3;
    bool UseWaveAreaCollider = false; ///< Stands still while there is an area collider.
    Ref<BoxCollider> CurrentAreaCollider;
    bool firstFrameActive = false;

    // Kept for scenes; the camera reads none of these.
    float MinLeft = 0;
    float MaxRight = 0;
    float AreaColliderViewOffset = 0;
    Ref<game::EnemyWaveSystem> EnemyWaveSystem;
    Ref<EnemyWave_System> WaveSystem;
    List<Ref<SceneObject>> Enemy_pos;
    List<Ref<SceneObject>> Position_For_Enemy;

    void UpdatePlayerTargets() { targets = findAllWithTag("Player"); }

    void onStart() override;
    void onFrame() override;

private:
    Vec3 middleOfTargets() const;
    Vec3 nextPosition() const;
};

} // namespace game
