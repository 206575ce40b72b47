#include "weapons/beams/weapon_laser.h"

#include "platform/audio/sound_source.h"
#include "platform/render/renderer.h"
#include "weapons/firing/player_weapon_system.h"

namespace game {

COMPONENT(weaponLaser, BASE(laser),
          FIELDS(weaponLaserEnabled, laserDamage, layer, hitSmoke, hitSparks, laserLight, lasertype,
                 (reflactionLimit, "", 0), player, weaponManager, mainCameraTransform, (useEnergyRate, "s", 0),
                 (amountEnergyUsed, "", 0), mainAudioSource, laserEffect, (playSoundRate, "s", 0),
                 useMinTimeToUseLaserDamageRate, (minTimeToUseLaserDamageRate, "s", 0), (laserDamageRate, "s", 0)),
          STATE(reloading, (lastTimeLaserActive, "s"), laserActivePreviously, (lastTimeLaserDamage, "s"), inDirection,
                laserHitPosition, currentLaser, hit, (lastTimeUsed, "s"), (lastTimeSoundPlayed, "s"), canDamage),
          CODE_ONLY(ray, nPoints, currentLaserRenderer),
          METHODS(enableWeaponLaser, disableWeaponLaser, setWeaponLaserState, damageTarget, connectLasers, setLaserInfo,
                  removeLaserInfo, setColor));

void weaponLaser::setWeaponLaserState(bool) { notBuilt("weaponLaser::setWeaponLaserState"); }
void weaponLaser::damageTarget(Ref<SceneObject>, Vec3, Vec3) { notBuilt("weaponLaser::damageTarget"); }
void weaponLaser::connectLasers(Ref<SceneObject>) { notBuilt("weaponLaser::connectLasers"); }
void weaponLaser::setLaserInfo(laserDevice::laserType, Ref<SceneObject>, Vec3) {
    notBuilt("weaponLaser::setLaserInfo");
}
void weaponLaser::setColor() { notBuilt("weaponLaser::setColor"); }
void weaponLaser::onStart() { notBuilt("weaponLaser::onStart"); }
void weaponLaser::onFrame() {}

} // namespace game
