/*
 * Flies an aircraft past the spot where the player stood at the start, and has the soldiers struck
 * one after another as the flight begins. The call for support and each strike travel as named
 * messages, which AirStrikeListener turns into events that a scene can fill. Without a tagged
 * player the aircraft neither moves nor strikes.
 */
#include "game.h"

namespace game {

/// An aircraft that passes over the player and tells every object tagged "enemy_soldier" to die.
class air_strike_movement : public Component {
public:
    Ref<Transform> player_trans;
    Vec3 start_pos;
    Vec3 final_pos;
    bool can_move = false;
    bool call_destruction = false;

    void make_runable() { can_move = true; }

    void onStart() override {
        constexpr float lifeSeconds = 8, approachSeconds = 1.5f, runIn = 50, runOut = 150;
        // Set before the early return, so that an aircraft without a player goes too.
        destroy(object, lifeSeconds);
        player_trans = findWithTag("Player");
        if (!player_trans) return;
        const Vec3 heading = object->directionToLocal(Vec3::forward);
        // The run is 50 + 150 = 200 units, about 1.7 seconds at speed 120. With the 1.5 second
        // wait it ends well within the 8 second life.
        start_pos = player_trans->position() - heading * runIn;
        final_pos = player_trans->position() + heading * runOut;
        object->setPosition(start_pos);
        object->lookAt(player_trans->position());
        if (const auto radio = findWithTag("interactive_sound"))
            radio->send("play_request_air_support", {}, Receiver::required);
        callAfter(approachSeconds, &air_strike_movement::make_runable);
    }

    void onFrame() override {
        constexpr float speed = 120;
        if (!can_move || !player_trans) return;
        object->setPosition(moveToward(object->position(), final_pos, speed * Clock::frameTime()));
        // The exchange lets only the first moving frame start the strike; soldiers tagged after
        // that are not in the list.
        if (!std::exchange(call_destruction, true)) startSequence(strike(findAllWithTag("enemy_soldier")));
    }

private:
    // Taken by value, because the list must outlive the caller's temporary across the waits.
    static Sequence strike(List<Ref<SceneObject>> soldiers) {
        for (Ref<SceneObject> soldier : soldiers) {
            // A soldier may have gone during the waits for those before it.
            if (!soldier) continue;
            soldier->send("die_with_air_strike");
            co_await seconds(0.1f);
        }
    }
};
COMPONENT(air_strike_movement, STATE(player_trans, start_pos, final_pos, can_move, call_destruction),
          METHODS(make_runable));

/// Lets a scene say what an air strike does to this object, which is tagged "interactive_sound" or "enemy_soldier".
class AirStrikeListener : public Component {
public:
    EventList onCalledIn;
    EventList onStruck;

    void play_request_air_support() { onCalledIn(); }
    void die_with_air_strike() { onStruck(); }
};
COMPONENT(AirStrikeListener, FIELDS(onCalledIn, onStruck), METHODS(play_request_air_support, die_with_air_strike));

} // namespace game
