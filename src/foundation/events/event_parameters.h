#pragma once

#include "game.h"

namespace game {

/// The event lists that are raised with one argument.
struct eventParameters {
    using eventToCallWithAmount = Event<float>;
    using eventToCallWithBool = Event<bool>;
    using eventToCallWithVector3 = Event<Vec3>;
    using eventToCallWithSceneObject = Event<Ref<SceneObject>>;
    using eventToCallWithTransform = Event<Ref<Transform>>;
};

} // namespace game
