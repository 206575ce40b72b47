#pragma once

// What the menus' components have in common.

#include "game.h"

namespace game {

/// Asks the main camera's `playFX` for the sound of a button.
void playClick();
void switchPanels(Ref<SceneObject> from, Ref<SceneObject> to);

/// Browsing the numbers 1 to `count`, round and round.
constexpr int numberAfter(int number, int count) { return number >= count ? 1 : number + 1; }
constexpr int numberBefore(int number, int count) { return number <= 1 ? count : number - 1; }

} // namespace game
