#pragma once

#include "game.h"
#include "platform/render/texture.h"

namespace game {

/// The fight's settings: content/settings/GameSettings.json.
struct GameSettings : Resource {
    float timeScale = 1;
    int framerate = 60;
    bool showFPSCounter = false;
    float MusicVolume = 0.7f;
    float SFXVolume = 0.9f;

    /// Empty when there is no such file.
    static Asset<GameSettings> load();
};

/// A level of the fight's own level list.
struct LevelData {
    std::string levelTitle;
    Asset<Texture> levelSprite;
    std::string sceneToLoad;
    int levelId = 0;
};

/// What the fight's own selection screens chose. Reached through `appWide`.
struct GlobalGameSettings {
    Ref<SceneObject> Player1Template;
    List<game::LevelData> LevelData;
    int currentLevelId = 0;
};

} // namespace game
