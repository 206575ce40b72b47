#include "game.h"

#include "level/audio/audio_player.h"
#include "level/cameras/camera_follow.h"
#include "level/input/input_manager.h"
#include "level/screens/game_settings.h"
#include "level/screens/ui_manager.h"
#include "level/units/effects.h"

namespace game {

/// Sets a fight up in a scene outside the level flow: makes whichever of its services the scene lacks.
class LevelInit : public Component {
public:
    bool createAudioPlayer = false;
    bool createInputManager = false;
    bool createUI = false;
    bool createGameCamera = false;
    bool playMusic = false;
    std::string LevelMusic;
    std::string showMenuAtStart;

    void onCreate() override {
        if (const auto settings = GameSettings::load()) Clock::setScale(settings->timeScale);
        provide<Tavrosk::AudioPlayer>(createAudioPlayer, "AudioPlayer");
        provide<InputManager>(createInputManager, "InputManager");
        provide<UIManager>(createUI, "UI");
        provide<CameraFollow>(createGameCamera, "GameCamera");
        if (playMusic && createAudioPlayer)
            callAfter(1, [this] { findComponent<Tavrosk::AudioPlayer>()->playMusic(LevelMusic); });
    }

    void onStart() override {
        if (!showMenuAtStart.empty()) findComponent<UIManager>()->ShowMenu(showMenuAtStart);
    }

private:
    template <class Service>
    static void provide(bool wanted, const std::string& resource) {
        if (wanted && !findComponent<Service>()) clone(loadNamedResource(resource));
    }
};
COMPONENT(LevelInit, FIELDS(createAudioPlayer, createInputManager, createUI, createGameCamera, playMusic, LevelMusic,
                            showMenuAtStart));

/// Removes the menus that a `LevelInit` made once a scene without one opens: they would lie over the rest of the game.
class KeptWhileBoutsLast : public Component {
    void onFrame() override {
        if (!findComponent<LevelInit>()) destroy(object);
    }
};
COMPONENT(KeptWhileBoutsLast);

} // namespace game
