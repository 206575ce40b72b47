#pragma once

#include "game.h"

namespace game {

/// A shot in flight. Nothing fires one yet.
class projectileSystem : public Component {
public:
    void returnBullet(Vec3 /*target*/, Ref<SceneObject> /*newOwner*/) { notBuilt("projectileSystem::returnBullet"); }
};

} // namespace game
