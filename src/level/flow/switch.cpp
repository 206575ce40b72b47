/*
 * Hands the level over from the run to the fight when the collider enters a trigger tagged
 * "roof_reached": the fight's clock is switched on first, then the fight is started, and last the
 * running side is hidden and its sticks are reset.
 */
#include "level/flow/switch.h"

#include "foundation/touch/touch_joystick.h"
#include "level/flow/player_switchwer.h"
#include "level/hud/time_controller.h"
#include "platform/physics/collider.h"

namespace game {

COMPONENT(switch_,
          FIELDS(ThrowRopeAnimator, SimpleAnimator, StickAnimator, IsCrawlingAllowed, TimeObj, LeftJoystick,
                 RightJoystick, swithcer_, parent_obj),
          STATE(StickedWithWall));

void switch_::onTriggerEnter(Ref<Collider> other) {
    if (!swithcer_) return; // Outside a level there is no fight to start.
    if (!other->object->hasTag("roof_reached") || !other->object->isActive()) return;
    TimeObj->setActive(true);
    time_controller::IsFightStart() = true;
    // An inactive roof fails the test above, so the same roof cannot start a second fight.
    other->object->setActive(false);
    swithcer_->get<player_switchwer>()->start_fight();
    parent_obj->setActive(false);
    object->setActive(false);
    for (Ref<SceneObject> stick : {LeftJoystick, RightJoystick})
        stick->get<touchJoystick>()->resetJoystickPosition();
}

} // namespace game
