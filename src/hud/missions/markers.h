#pragma once

#include "game.h"

namespace game {

class mapObjectInformation;

/// A mission's or a course's markers on the map and the screen.
namespace markers {
void show(Ref<mapObjectInformation> marker);
void hide(Ref<mapObjectInformation> marker);
} // namespace markers

} // namespace game
