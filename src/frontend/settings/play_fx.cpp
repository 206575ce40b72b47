/*
 * Plays one-shot sounds through the sound source on its own object. Each public method pairs a
 * clip with a fixed volume scale and hands both to the private `play`, which alone decides whether
 * anything is heard.
 */
#include "common/pick_any.h"
#include "frontend/game_manager1.h"
#include "platform/audio/sound_source.h"

namespace game {

/// Plays the menus' sounds. It sits on each main camera, beside a sound source.
class playFX : public Component {
public:
    Asset<SoundClip> click;
    Asset<SoundClip> back_btn_sound;
    Asset<SoundClip> buy_btn_sound;
    Asset<SoundClip> play_sound;
    Asset<SoundClip> air_strike_sound;
    Asset<SoundClip> request_air_strike;
    Asset<SoundClip> open_fire;
    Asset<SoundClip> mission_accomplish;
    Asset<SoundClip> under_heavy_fire;
    // Alternatives for a single event; `play_player_killed_sound` picks one at each call.
    List<Asset<SoundClip>> player_killed;

    void Click() { play(click, 0.5f); }
    void back_press() { play(back_btn_sound, 0.8f); }
    void buy_press() { play(buy_btn_sound, 0.8f); }
    void play_btn_pressed() { play(play_sound, 0.3f); }
    void play_air_strike_sound() { play(air_strike_sound, 1); }
    void play_request_air_strike() { play(request_air_strike, 1); }
    void play_open_fire_sound() { play(open_fire, 1); }
    void play_mission_accomplish_sound() { play(mission_accomplish, 1); }
    void play_under_heavy_fire() { play(under_heavy_fire, 1); }
    void play_player_killed_sound() { play(pickAny(player_killed), 1); }

private:
    // The stored volume acts here only as a gate: at 0 nothing plays, while 0.1 and 1 both pass a
    // click on with scale 0.5. Loudness in between has to come from the source's own volume. The
    // mute switch is not tested here, as it works on the whole sound group through `Audio`.
    void play(Asset<SoundClip> sound, float volumeScale) {
        if (GameManager1::values().sound_volume > 0) object->get<SoundSource>()->playOnce(sound, volumeScale);
    }
};

COMPONENT(playFX,
          FIELDS(click, back_btn_sound, buy_btn_sound, play_sound, air_strike_sound, request_air_strike, open_fire,
                 mission_accomplish, under_heavy_fire, player_killed),
          METHODS(Click, back_press, buy_press, play_btn_pressed, play_air_strike_sound, play_request_air_strike,
                  play_open_fire_sound, play_mission_accomplish_sound, play_under_heavy_fire,
                  play_player_killed_sound));

} // namespace game
