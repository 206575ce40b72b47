#pragma once

#include "game.h"

namespace game {

/// On the level selection: shows each level's open or its locked button.
class level_selection_locking : public Component {
public:
    List<Ref<SceneObject>> unlocked_levels; ///< Both by level number, from 1.
    List<Ref<SceneObject>> locked_levels;
    int levels_unlocked = 1;

    // Buttons may be bound to these; they have no effect.
    void NextLevelBtnPressed() {}
    void PreviousLevelBtnPressed() {}

    void onEnable() override;
};

/// Shows each mission's open or its locked badge.
class mission_sel_locking : public Component {
public:
    static constexpr int levels_in_mission = 24;

    List<Ref<SceneObject>> mission_unlocked; ///< Both by mission, from 0.
    List<Ref<SceneObject>> mission_locked;
    int levels_unlocked = 1;

    void onEnable() override;
};

} // namespace game
