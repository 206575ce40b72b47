#include "weapons/projectiles/laser_mine.h"

namespace game {

COMPONENT(laserMine, BASE(projectileSystem),
          FIELDS(laserBeam, disableByTime, (timeToDisable, "s", 0), infiniteEnergy, (numberOfContactsToDisable, "", 0)),
          STATE(currentNumberOfContacts), METHODS(checkObjectDetected, increaseNumberOfContacts));

void laserMine::checkObjectDetected(Ref<Collider>) { notBuilt("laserMine::checkObjectDetected"); }

void laserMine::increaseNumberOfContacts() { notBuilt("laserMine::increaseNumberOfContacts"); }

} // namespace game
