#pragma once

#include "game.h"
#include "platform/animation/animator.h"

namespace game {

/// On the runner: hands the level over to the fight at a roof, and holds the controllers that the motor, the rope
/// and the walls swap between.
class switch_ : public Component {
public:
    Asset<AnimationController> ThrowRopeAnimator;
    Asset<AnimationController> SimpleAnimator;
    Asset<AnimationController> StickAnimator;
    bool StickedWithWall = false; ///< The runner touches a wall that it can crawl on.
    bool IsCrawlingAllowed = false;

    Ref<SceneObject> TimeObj;
    Ref<SceneObject> LeftJoystick;
    Ref<SceneObject> RightJoystick;
    Ref<SceneObject> swithcer_;  ///< Carries the `player_switchwer`.
    Ref<SceneObject> parent_obj; ///< Hidden during a fight.

    void onTriggerEnter(Ref<Collider> other) override;
};

} // namespace game
