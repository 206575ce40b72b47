#pragma once

#include "game.h"

namespace game {

/// On a trigger collider, offers a point of interest to the camera's aim assist.
class pointToLook : public Component {
public:
    Ref<Transform> pointToLookTransform; ///< Its own object when not set.

    Ref<Transform> getPointToLookTransform() const { return pointToLookTransform; }

    void onStart() override;
};

} // namespace game
