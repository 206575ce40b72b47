/*
 * Deploys and retracts two weapons by playing one clip on each, forward at speed 1 and backward at
 * -1. pressButton flips the flag and picks the direction; calling activateWeapon or
 * deactivateWeapon directly leaves the flag as it was. The clip players are fetched in onStart,
 * which has to run first.
 */
#include "ai/turrets/simple_turret_robot.h"

#include "platform/animation/clip_player.h"

namespace game {

COMPONENT(simpleTurretRobot, FIELDS(machineGun, cannon), STATE(activated),
          METHODS(pressButton, activateWeapon, deactivateWeapon, stopAnimations));

namespace {

const std::string cannonClip = "activateCannon";
const std::string machineGunClip = "activateMachineGun";

/// A playing clip turns back from where it is; a stopped one runs back from its end.
void runBack(ClipPlayer& clips, const std::string& clip) {
    clips.setSpeed(clip, -1);
    if (clips.isPlaying(clip)) {
        clips.crossFade(clip);
        return;
    }
    // Played backward from time 0, a clip would have nothing left to show; a 2 s clip starts at 2
    // and runs to 0.
    clips.setTime(clip, clips.length(clip));
    clips.play(clip);
}

} // namespace

void simpleTurretRobot::onStart() {
    machineGunAnimation = machineGun->get<ClipPlayer>();
    cannonAnimation = cannon->get<ClipPlayer>();
}

void simpleTurretRobot::pressButton() {
    activated = !activated;
    if (activated)
        activateWeapon();
    else
        deactivateWeapon();
}

void simpleTurretRobot::activateWeapon() {
    // An earlier retraction leaves the speed at -1, so it is set again before playing.
    machineGunAnimation->setSpeed(machineGunClip, 1);
    cannonAnimation->setSpeed(cannonClip, 1);
    machineGunAnimation->crossFade(machineGunClip);
    cannonAnimation->crossFade(cannonClip);
}

void simpleTurretRobot::deactivateWeapon() {
    runBack(*cannonAnimation, cannonClip);
    runBack(*machineGunAnimation, machineGunClip);
}

void simpleTurretRobot::stopAnimations() {
    machineGunAnimation->stop();
    cannonAnimation->stop();
}

} // namespace game
