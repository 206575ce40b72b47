#pragma once

#include "platform/data/asset.h"

namespace platform {

/// How a collider's surface grips: content/friction/NAME.json. A collider without one has these defaults.
struct FrictionMaterial : Resource {
    /// Where two surfaces differ, the rule that comes later here holds.
    enum class Combine { average, minimum, maximum };

    float friction = 0.6f; ///< The tangent of the steepest slope on which it rests.
    Combine combine = Combine::average;
};

/// Null stands for the default surface.
float frictionBetween(const FrictionMaterial* one, const FrictionMaterial* other);

} // namespace platform
