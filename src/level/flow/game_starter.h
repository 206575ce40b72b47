#pragma once

#include "game.h"
#include "level/flow/level_phases.h"

namespace game {

/// Builds the chosen level, and holds it frozen behind the start panel until its button is pressed.
class game_starter : public LevelPhases {
public:
    Ref<SceneObject> level_start_panel;
    /// Templates, by name so that only the chosen one is loaded. Levels 1 to 3 take their own index, level 21 the last.
    List<std::string> levels;
    Ref<SceneObject> info; ///< Optional: a hint for every level's start.
    Ref<SceneObject> JoySTicksMovingPlayer;

    void start_the_game();
    /// Straight into a fight where this object stands, for scenes without a runner.
    void start_fight();
    void show_ad_without_date_checker(const std::string& ad_is);
    void show_ad_with_date_checker(const std::string& ad_is);

    void onCreate() override;
    void onStart() override;

private:
    std::string chooseLevelTemplate(int level) const;
    void showHints();
    void requestAds(int level);

    bool once_called = false;
};

} // namespace game
