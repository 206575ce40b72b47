#include "hud/tutorials/player_tutorial_system.h"

namespace game {

COMPONENT(playerTutorialSystem);

// The tutorials' steps follow.
void playerTutorialSystem::onStart() {}
void playerTutorialSystem::onFrame() {}

} // namespace game
