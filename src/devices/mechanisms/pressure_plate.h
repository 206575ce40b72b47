#pragma once

#include "game.h"

namespace platform {
class Collider;
} // namespace platform

namespace game {

/// A plate that bodies weigh down: while any lie in its zone (not the player), its height is watched; sinking to
/// `finalPosition` runs the unlock list, rising again the lock list.
class pressurePlate : public Component {
public:
    Ref<SceneObject> plate;       ///< The moving plate body.
    Ref<Transform> finalPosition; ///< Its height is the pressed plate's.
    float minDistance = 0;        ///< Metres of tolerance about that height.
    EventList unlockFunctionCall;
    EventList lockFunctionCall;

    List<Ref<SceneObject>> objects;    ///< In the zone now.
    bool usingPlate = false;           ///< The height is watched.
    bool activeFunctionCalled = false; ///< It counts as pressed.
    List<Ref<SceneObject>> colliders;  ///< The objects of every collider of its tree.

    /// Watching starts at once (true), or ends 1 s later (false).
    void checkRoutine(bool state);

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(pressurePlate);

    bool weighs(Ref<Collider> other) const;
    bool isPressed() const;
    Sequence watchFor(bool state);

    SequenceHandle setPlateState;
};

} // namespace game
