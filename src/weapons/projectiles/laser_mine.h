#pragma once

#include "weapons/firing/projectile_system.h"

namespace game {

/// Sticks where it lands and stays armed until its time or its contacts run out.
class laserMine : public projectileSystem {
public:
    Ref<SceneObject> laserBeam; ///< Not read.
    bool disableByTime = false; ///< It ends `timeToDisable` seconds after it sticks.
    float timeToDisable = 0;
    bool infiniteEnergy = false; ///< Contacts never wear it out.
    int numberOfContactsToDisable = 0;
    int currentNumberOfContacts = 0;

    /// The ability message of its contacts.
    void checkObjectDetected(Ref<Collider> collider);
    /// Counts one contact; for scene wiring.
    void increaseNumberOfContacts();

private:
    LISTS_PRIVATE(laserMine);

    void removeMine();
};

} // namespace game
