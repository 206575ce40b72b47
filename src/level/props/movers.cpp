#include "game.h"

#include "platform/render/camera.h"

namespace game {

/// Spins about "x", "z", "-x" or "-z" in degrees a second; about "y" in degrees a frame.
class rotate : public Component {
public:
    std::string rotate_along = "y";
    float speed = 10;

    void onFrame() override {
        if (rotate_along == "y") return object->turnLocally(Vec3::up * speed);
        const std::pair<const char*, Vec3> axes[] = {
            {"x", Vec3::right}, {"-x", Vec3::left}, {"z", Vec3::forward}, {"-z", Vec3::back}};
        for (const auto& [name, axis] : axes)
            if (rotate_along == name) object->turnLocally(axis * speed * Clock::frameTime());
    }
};
COMPONENT(rotate, FIELDS(rotate_along, speed));

class SimpleRotate : public Component {
public:
    float DegPerSec = 90;

    void onFrame() override { object->turnLocally(Vec3::up * DegPerSec * Clock::frameTime()); }
};
COMPONENT(SimpleRotate, FIELDS(DegPerSec));

/// Degrees a second about each of its own axes.
class axis_rotate : public Component {
public:
    float rotate_x = 0, rotate_y = 0, rotate_z = 0;

    void onFrame() override { object->turnLocally(Vec3{rotate_x, rotate_y, rotate_z} * Clock::frameTime()); }
};
COMPONENT(axis_rotate, FIELDS(rotate_x, rotate_y, rotate_z));

/// Faces as the main camera does.
class BillBoard : public Component {
    void onFrame() override { object->setRotation(Camera::main()->object->rotation()); }
};
COMPONENT(BillBoard);

class follow : public Component {
public:
    Ref<Transform> target;
    float smooth = 5; ///< The share of the gap closed in a second.

    void onFrame() override {
        object->setPosition(lerp(object->position(), target->position(), Clock::frameTime() * smooth));
    }
};
COMPONENT(follow, FIELDS(target, smooth));

/// Goes round its points for ever, looking where it goes. Entry 0 is not visited.
class move_towards : public Component {
public:
    bool is_normal_moving = false;
    float speed = 1;
    List<Ref<Transform>> position_array;
    int position_counter = 1;
    Ref<Transform> pos_1; ///< Where it is heading.

    void onStart() override {
        takeNextTarget();
        is_normal_moving = true;
    }

    void onFrame() override {
        constexpr float arrivalDistance = 0.1f;
        if (!is_normal_moving) return;
        object->setPosition(moveToward(object->position(), pos_1->position(), speed * Clock::frameTime()));
        object->lookAt(pos_1->position());
        if (distance(object->position(), pos_1->position()) < arrivalDistance) takeNextTarget();
    }

private:
    void takeNextTarget() {
        if (position_counter >= position_array.size()) position_counter = 1;
        pos_1 = position_array[position_counter++];
    }
};
COMPONENT(move_towards, FIELDS(is_normal_moving, speed, position_array, pos_1), STATE(position_counter));

/// Turns toward the player, a tenth of the way each frame.
class look_at_player : public Component {
    void onStart() override { player = findWithTag("Player"); }
    void onFrame() override {
        object->setRotation(slerp(object->rotation(), Quat::look(player->position() - object->position()), 0.1f));
    }

    Ref<SceneObject> player;
};
COMPONENT(look_at_player);

/// Flies, spinning, to an enemy, and is gone when it gets there or has none.
class hint_mover : public Component {
public:
    void get_enemy_obj(Ref<SceneObject> enemy_to_reach) { enemy_player = enemy_to_reach; }

    void onFrame() override {
        constexpr float speed = 25, spinDegrees = 100;
        if (!enemy_player) return destroy(object);
        object->setPosition(moveToward(object->position(), enemy_player->position(), speed * Clock::frameTime()));
        object->turnLocally(Vec3::right * spinDegrees * Clock::frameTime());
        if (object->position() == enemy_player->position()) destroy(object);
    }

private:
    Ref<SceneObject> enemy_player;
};
COMPONENT(hint_mover, METHODS(get_enemy_obj));

/// Leaves its parent at the start, staying where it is.
class disbale_parent : public Component {
    void onStart() override { object->setParent(nullptr); }
};
COMPONENT(disbale_parent);

} // namespace game
