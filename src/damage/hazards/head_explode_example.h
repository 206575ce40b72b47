#pragma once

#include "game.h"

namespace game {

/// A reaction for a weak spot's event: the body part vanishes, in slow motion.
class headExplodeExample : public Component {
public:
    bool useTimeBullet = true;
    float timeBulletDuration = 3; ///< Real seconds.
    float timeScale = 0.2f;
    Ref<Transform> headTransform;

    void explode();
    void explodeBodyPart(Ref<Transform> objectToExplode);
};

} // namespace game
