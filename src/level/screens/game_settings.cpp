/*
 * Registers the settings asset and the level record, and looks for the settings file before
 * loading, so that its absence gives null.
 */
#include "level/screens/game_settings.h"

namespace game {

ASSET(GameSettings, FOLDER("settings"), FIELDS(timeScale, framerate, showFPSCounter, MusicVolume, SFXVolume));
RECORD(LevelData, FIELDS(levelTitle, levelSprite, sceneToLoad, levelId));

Asset<GameSettings> GameSettings::load() {
    return findContent("settings/GameSettings.json") ? Asset<GameSettings>::load("GameSettings") : nullptr;
}

} // namespace game
