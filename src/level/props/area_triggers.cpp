#include "game.h"

#include "level/screens/hand_pointer.h"
#include "level/units/unit_state.h"
#include "level/waves/enemy_wave_system.h"

namespace game {

/// Moves a stretch of floor on whenever something enters, so that a street seems endless.
class TilingFloorTrigger : public Component {
public:
    float MoveOffset = 0;
    DIRECTION MoveDirection = DIRECTION::Right;
    Ref<SceneObject> ObjectToMove;

    void onTriggerEnter(Ref<Collider>) override {
        if (ObjectToMove) ObjectToMove->moveBy(Vec3::right * MoveOffset * static_cast<int>(MoveDirection));
    }
};
COMPONENT(TilingFloorTrigger, FIELDS(MoveOffset, MoveDirection, ObjectToMove));

/// Brings the current wave's opening group when the fighter walks in, once.
class AreaColliderTrigger : public Component {
public:
    Ref<BoxCollider> Next_Colliser;

    void onStart() override {
        if (const auto carrier = findWithTag("wavesystem")) Wave_System = carrier->get<EnemyWave_System>();
    }

    void onTriggerEnter(Ref<Collider> other) override {
        if (!other->object->hasTag("Player")) return;
        destroy(object);
        if (!Wave_System) return;
        Wave_System->Check_For_EnemySpawn(true);
        if (const auto pointer = findComponent<HandPointer>()) pointer->DeActivateHandPointer();
    }

private:
    Ref<EnemyWave_System> Wave_System;
};
COMPONENT(AreaColliderTrigger, FIELDS(Next_Colliser));

} // namespace game
