#pragma once

#include "scenery/workshop.h"

#include <optional>

namespace bake::scenery {

struct Painting {
    Image surface;
    std::optional<Image> glow; ///< only if a layer glows
};

/// Paints a material's texture: a square of "cells" by "cells", each "pixels" wide, and each given the layers of
/// "paint" with random choices of its own.
Painting paint(Workshop& shop, const Value& material);

} // namespace bake::scenery
