#include "level/flow/switch.h"

namespace game {

COMPONENT(switch_, FIELDS(ThrowRopeAnimator, SimpleAnimator, StickAnimator, StickedWithWall, IsCrawlingAllowed, TimeObj,
                          LeftJoystick, RightJoystick, swithcer_, parent_obj));

} // namespace game
