#include "game.h"

#include "level/screens/game_settings.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/text.h"

namespace game {

// Small scripts for trying one effect out in the dojo.

/// Turns toward a target.
class Test : public Component {
public:
    Ref<Transform> target;
    float speed = 1; ///< Radians a second.

    void onFrame() override {
        const Vec3 heading =
            turnToward(object->forward(), target->position() - object->position(), speed * Clock::frameTime());
        DebugDraw::ray(object->position(), heading, Color::red);
        object->setRotation(Quat::look(heading));
    }
};
COMPONENT(Test, FIELDS(target, speed));

/// A camera that keeps its distance from a target, and looks at it from the far side.
class abc : public Component {
public:
    Ref<SceneObject> target;
    float damping = 1;
    Vec3 offset;

    void onStart() override { offset = target->position() - object->position(); }
    void onLateFrame() override {
        object->setPosition(target->position() - Quat::euler(0, 208, 0) * offset);
        object->lookAt(target->position());
    }
};
COMPONENT(abc, FIELDS(target, damping, offset));

/// Spins by 100 degrees a frame while allowed to.
class testing : public Component {
public:
    bool can_rotate = false;
    Ref<SceneObject> obj;
    float y_pos = 0;

    void allow_rotate() { can_rotate = true; }
    void disallow_rotate() { can_rotate = false; }

    void onFrame() override {
        if (can_rotate) object->turnLocally({0, 100, 0});
    }
};
COMPONENT(testing, FIELDS(can_rotate, obj), STATE(y_pos), METHODS(allow_rotate, disallow_rotate));

/// Shakes from side to side while allowed to.
class testing1 : public Component {
public:
    bool can_vibrate = false;

    void allow_vibrate() { can_vibrate = true; }
    void disallow_vib() { can_vibrate = false; }
    void vibrate() {
        constexpr float speed = 10;
        object->setPosition(moveToward(object->position(), end, speed * Clock::frameTime()));
        if (object->position() == end) std::swap(start, end);
    }

    void onStart() override {
        constexpr float reach = 3;
        start = object->position() + Vec3::left * reach;
        end = object->position() + Vec3::right * reach;
    }
    void onFrame() override {
        if (can_vibrate) vibrate();
    }

private:
    Vec3 start;
    Vec3 end;
};
COMPONENT(testing1, FIELDS(can_vibrate), METHODS(allow_vibrate, disallow_vib, vibrate));

/// Stacks a copy every three seconds.
class testing_ins : public Component {
public:
    Ref<SceneObject> obj;
    float y_pos = -1.39f;

    void onStart() override { callRepeatedly(3, 3, &testing_ins::addCopy); }

private:
    void addCopy() {
        if (object->isActive()) clone(obj, object->position().withY(y_pos++), Quat::identity);
    }
};
COMPONENT(testing_ins, FIELDS(obj), STATE(y_pos));

/// Runs a health bar down in three steps.
class tester : public Component {
public:
    int health = 0;
    Ref<SceneObject> health_bar_obj;

    void onStart() override { startSequence(first_time()); }

private:
    Sequence first_time() {
        co_await dropAfter(2, 70);
        co_await dropAfter(3, 35);
        co_await dropAfter(5, 0);
    }
    Sequence dropAfter(float delay, int value) {
        co_await seconds(delay);
        health = value;
        health_bar_obj->send("change_health", health, Receiver::required);
    }
};
COMPONENT(tester, FIELDS(health, health_bar_obj));

/// Sets a `testing` spinning.
class tester1 : public Component {
public:
    Ref<SceneObject> player1;
    Ref<SceneObject> player2;

    void onStart() override { player1->send("allow_rotate", {}, Receiver::required); }
};
COMPONENT(tester1, FIELDS(player1, player2));

/// Shows the frame rate when the fight's settings ask for it, and otherwise removes itself.
class FPSCounter : public Component {
public:
    float frequency = 0.5f; ///< Seconds between readings.
    int FramesPerSec = 0;

    void onStart() override {
        const auto settings = GameSettings::load();
        if (!settings || !settings->showFPSCounter) return destroy(object);
        startSequence(count(object->get<Text>()));
    }

private:
    Sequence count(Ref<Text> text) {
        text->setEnabled(true);
        while (true) {
            const int firstFrame = Clock::frame();
            const float firstTime = Clock::realNow();
            co_await seconds(frequency);
            FramesPerSec = roundToInt((Clock::frame() - firstFrame) / (Clock::realNow() - firstTime));
            text->text = fmt::format("FPS:{}", FramesPerSec);
        }
    }
};
COMPONENT(FPSCounter, FIELDS(frequency), STATE(FramesPerSec));

} // namespace game
