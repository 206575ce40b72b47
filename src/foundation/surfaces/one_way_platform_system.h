#pragma once

#include "game.h"

namespace game {

class playerController;

/// On a trigger round a platform: lets one character at a time jump up through it, and drop back by pressing down.
class oneWayPlatformSystem : public Component {
public:
    Ref<Collider> platformCollider;
    Ref<Transform> platformTransform; ///< Its height is compared with that of the character's feet.
    List<std::string> tagToCheck;
    bool ignoreCollisionOnBottom = false;
    bool ignoreCollisionOnTop = false;
    bool playerNeedsToCrouchToIgnore = false;

    bool ignoringPlayerCollider = false; ///< The character is on its way up.
    bool playerFound = false;
    Ref<Transform> currentPlayerTransform;
    Ref<Collider> currentPlayerCollider;
    Ref<playerController> currentPlayerControllerManager;

    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    /// False for what the platform does not react to.
    bool track(Ref<Collider> other);
    float playerHeightAbove() const;
    bool playerWantsToDrop() const;
};

} // namespace game
