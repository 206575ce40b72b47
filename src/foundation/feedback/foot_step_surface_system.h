#pragma once

#include "game.h"

namespace game {

/// Names the surface of its object, for footsteps.
class footStepSurfaceSystem : public Component {
public:
    std::string surfaceName;

    std::string getSurfaceName() const { return surfaceName; }
};

} // namespace game
