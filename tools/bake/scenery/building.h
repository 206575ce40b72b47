#pragma once

#include "scenery/workshop.h"

namespace bake::scenery {

inline constexpr float storeyHeight = 3.5f;

/// The four walls of a box, from y = 0, covered with whole windows of the style's "facade". The pattern of lit windows
/// is shuffled after every `storeysAlike`.
Shape facadeWalls(Workshop& shop, const Value& style, vec3 size, int storeysAlike);

/// A building that fills a box standing on y = 0: shops, facades, trim, parapet and a dressed roof. The roof lies
/// exactly on the box's top and the trim stays close to its sides, so that the box can be the collider.
Shape building(Workshop& shop, const Value& style, vec3 size);

} // namespace bake::scenery
