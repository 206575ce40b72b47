/*
 * Sets a part's scale at once or moves it there over several frames.
 */
#include "common/scaling.h"

namespace game {

Sequence scaleToward(Ref<Transform> part, Vec3 target, bool smooth, float speed) {
    if (!smooth) {
        part->setLocalScale(target);
        co_return;
    }
    // An exact comparison can end the loop, because moveToward stops on the target instead of
    // passing it.
    while (part->localScale() != target) {
        part->setLocalScale(moveToward(part->localScale(), target, Clock::frameTime() * speed));
        co_await nextFrame();
    }
}

} // namespace game
