#include "devices/grab_mechanisms.h"

#include "platform/animation/clip_player.h"

namespace game {

COMPONENT(movableDoor, FIELDS((rotationSpeed, "1/s", 0), (limitXAxis, "degrees", 0, 360)));
COMPONENT(simpleAnimationSystem, FIELDS(animation, animationName),
          METHODS(playForwardAnimation, playBackwardAnimation));

/// A backward play of a clip that stands at its start begins from its end.
void simpleAnimationSystem::playAt(float speed) {
    if (!animation || !animation->hasClip(animationName)) return;
    if (speed < 0 && animation->time(animationName) <= 0)
        animation->setTime(animationName, animation->length(animationName));
    animation->setSpeed(animationName, speed);
    animation->play(animationName);
}

} // namespace game
