#pragma once

#include "game.h"

namespace platform {
class Texture;
} // namespace platform

namespace game {

/// The mean brightness, 0 to 1, of the pixels within `radius` of a point of the picture given as a share of its width
/// and height from its bottom left, as a camera's viewport point is.
float brightnessAround(const Texture& picture, Vec3 viewportPoint, int radius);

} // namespace game
