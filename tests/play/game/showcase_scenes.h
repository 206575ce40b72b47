#pragma once

#include <string>
#include <vector>

namespace game {

/// The scenes that the yard's scene menu offers, by the names that open them, in the menu's order. An entry of the
/// menu that the project lacks is left out, as the menu leaves it out, so a new showcase scene is played by every
/// test over these once it is listed there.
std::vector<std::string> showcaseScenes();

} // namespace game
