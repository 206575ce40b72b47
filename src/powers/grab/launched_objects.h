#pragma once

#include "game.h"

namespace game {

/// Added by whoever throws an object with force. The object's first hard contact with a character's or a vehicle's
/// part deals damage equal to its speed, credited to the thrower, and ends the throw; any other contact ends it a
/// second after the last such contact. The end gives the thrower's collider back its contacts with the object and
/// removes this component.
class launchedObjects : public Component {
public:
    float timer = 0; ///< s left of the grace after a harmless contact; 0 = not running.
    Ref<SceneObject> currentPlayer;
    Ref<Collider> currentPlayerCollider; ///< Empty when the thrower named only itself.
    Ref<Collider> mainCollider;          ///< The object's own, found when the throw ends.

    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
    void setCurrentPlayerAndCollider(Ref<SceneObject> player, Ref<Collider> playerCollider);
    /// Ends the throw.
    void activateCollision();

    void onFrame() override;
    void onContactEnter(const Contact& contact) override;

private:
    float impactAmount(const Contact& contact) const;
    void pushVehicle(Ref<SceneObject> vehicle, const Contact& contact, float amount) const;
};

} // namespace game
