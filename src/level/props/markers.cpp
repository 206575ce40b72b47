/*
 * Declares small components that mostly carry references and settings for a scene. The few that
 * act do so by themselves, on creation, at the start or on a trigger, and share no state with one
 * another.
 */
#include "game.h"

#include "platform/physics/collider.h"

namespace game {

// Components that designers place to mark spots and hold references. Most of them do nothing by themselves.

class EnemySpawnPointsHandler : public Component {
public:
    Ref<SceneObject> EnemyWaveManager;
    Ref<SceneObject> NextSpawnPos;
    Ref<SceneObject> NextPosToMove;
    bool IsCrossed = false;

    // Once true the flag stays true: leaving does not clear it, and neither does anything else
    // that enters.
    void onTriggerEnter(Ref<Collider> other) override { IsCrossed |= other->object->hasTag("Player"); }
};
COMPONENT(EnemySpawnPointsHandler, FIELDS(EnemyWaveManager, NextSpawnPos, NextPosToMove, IsCrossed));

// Describes a target by two independent flags and a place to go, which destination() hands out as
// it is, empty if none was set.
class target_properties : public Component {
public:
    Ref<Transform> pillar_new_destination;
    bool is_pillar = false;
    bool is_blocker = false;

    Ref<Transform> destination() const { return pillar_new_destination; }
};
COMPONENT(target_properties, FIELDS(pillar_new_destination, is_pillar, is_blocker));

class enemy_spawner : public Component {
public:
    List<Ref<SceneObject>> enemies_templates;
};
COMPONENT(enemy_spawner, FIELDS(enemies_templates));

class MakeEnemy_MoveOther_Side : public Component {
public:
    bool Move_Towards_Front = false;
    bool Move_Towards_Back = false;
    float speed = 0.2f;
    float offset = 0.5f;
    List<Ref<SceneObject>> Enemies_On_Scrren;
    Ref<SceneObject> Player;

    // Replaces whatever the Player field was given with the object that carries this component.
    void onStart() override { Player = object; }
};
COMPONENT(MakeEnemy_MoveOther_Side, FIELDS(speed, offset, Enemies_On_Scrren, Player),
          STATE(Move_Towards_Front, Move_Towards_Back));

// Holds an offset and does nothing with it here.
class Move_Enemy_On_Wall : public Component {
public:
    float offset = 0.5f;
};
COMPONENT(Move_Enemy_On_Wall, FIELDS(offset));

/// Puts the player at its start point. The other fields are notes on the level.
class array_start_pos : public Component {
public:
    Ref<Transform> player_start_pos;
    List<Ref<Transform>> array_enemy_pos;
    List<Ref<SceneObject>> level_elements;
    Vec3 rot_x_limits{-360, 360, 0};
    Vec3 rot_y_limits{-360, 360, 0};
    bool should_not_fog = false;
    Vec2 speed_of_bird{3.5f, 5};
    float speed_of_chasing = 4;
    float total_time = 0;

    // Needs both an object tagged "Player" and a start point, since neither is checked. Only the
    // position is set; the player's rotation stays as it was.
    void onCreate() override { findWithTag("Player")->setPosition(player_start_pos->position()); }
};
COMPONENT(array_start_pos, FIELDS(player_start_pos, array_enemy_pos, level_elements, rot_x_limits, rot_y_limits,
                                  should_not_fog, speed_of_bird, speed_of_chasing, total_time));

// Wraps one list of transforms in a record, so that array_class_of_trans can hold a list of such
// groups.
struct class_of_trans {
    List<Ref<Transform>> trasn;
};
RECORD(class_of_trans, FIELDS(trasn));

class array_class_of_trans : public Component {
public:
    List<class_of_trans> class_of_trans_array;
};
COMPONENT(array_class_of_trans, FIELDS(class_of_trans_array));

// Has no fields or behaviour; all it adds to an object is its presence.
class waving_anim : public Component {};
COMPONENT(waving_anim);

class example : public Component {};
COMPONENT(example);

/// Strips a scene that is only looked at of its mesh and box colliders.
class env_component_toner : public Component {
    void onStart() override {
        // Searches the scene rather than this object alone, and only once, at the start. Colliders
        // added later stay, as do those of other shapes.
        for (Ref<MeshCollider> collider : findAllComponents<MeshCollider>())
            destroy(collider);
        for (Ref<BoxCollider> collider : findAllComponents<BoxCollider>())
            destroy(collider);
    }
};
COMPONENT(env_component_toner);

} // namespace game
