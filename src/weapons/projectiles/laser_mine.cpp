#include "weapons/projectiles/laser_mine.h"

#include "platform/audio/sound_clip.h"
#include "platform/physics/physics.h"
#include "weapons/projectiles/contact.h"

namespace game {

COMPONENT(laserMine, BASE(projectileSystem),
          FIELDS(laserBeam, disableByTime, (timeToDisable, "s", 0), infiniteEnergy, (numberOfContactsToDisable, "", 0)),
          STATE(currentNumberOfContacts), METHODS(checkObjectDetected, increaseNumberOfContacts));

void laserMine::checkObjectDetected(Ref<Collider> collider) {
    if (!beginContact(*this, collider)) return;
    mainRigidbody->setKinematic(true);
    if (currentProjectileInfo.adhereToSurface) attachProjectileToSurface();
    if (disableByTime)
        disableBullet(timeToDisable);
    else
        // Armed: it takes no more contacts of its own and its lifetime stands still.
        projectilePaused = true;
}

void laserMine::increaseNumberOfContacts() {
    if (infiniteEnergy) return;
    ++currentNumberOfContacts;
    if (currentNumberOfContacts == numberOfContactsToDisable) removeMine();
}

void laserMine::removeMine() {
    projectilePaused = false;
    disableBullet(0);
    // Its lifetime may not be counted at all, so the spent mine goes by itself once its impact sound is heard.
    const Asset<SoundClip>& sound = currentProjectileInfo.impactSoundEffect;
    if (sound) callAfter(sound->length(), &projectileSystem::destroyProjectile);
}

} // namespace game
