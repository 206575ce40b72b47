#include "devices/props/clip_props.h"

#include "platform/animation/clip_player.h"

namespace game {

COMPONENT(simpleAnimationSystem, FIELDS(animationName), STATE(playAnimation, playingAnimation),
          METHODS(playForwardAnimation, playBackwardAnimation));

COMPONENT(simpleObject, FIELDS(animationName, working), METHODS(activate, changeState));

void simpleAnimationSystem::onStart() { clips = object->get<ClipPlayer>(); }

void simpleAnimationSystem::playForwardAnimation() {
    playAnimation = true;
    clips->setSpeed(animationName, 1);
}

void simpleAnimationSystem::playBackwardAnimation() {
    playAnimation = true;
    clips->setSpeed(animationName, -1);
    clips->setTime(animationName, clips->length(animationName));
}

/// The first frame without the clip starts it; the next one without it has seen it finish.
void simpleAnimationSystem::onFrame() {
    if (!playAnimation || clips->isPlaying(animationName)) return;
    if (playingAnimation) {
        playAnimation = false;
        playingAnimation = false;
    } else {
        clips->play(animationName);
        playingAnimation = true;
    }
}

void simpleObject::onStart() { clips = object->get<ClipPlayer>(); }

/// Each finished play turns round; clearing `working` lets the play under way finish.
void simpleObject::onFrame() {
    if (!working || clips->isPlaying(animationName)) return;
    if (clips->speed(animationName) != -1) {
        clips->setSpeed(animationName, -1);
        clips->setTime(animationName, clips->length(animationName));
    } else {
        clips->setSpeed(animationName, 1);
    }
    clips->play(animationName);
}

} // namespace game
