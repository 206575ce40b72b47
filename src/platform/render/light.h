#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace platform {

/// A lamp, which casts no shadow. Each camera is lit by the eight nearest that reach its view. The sun is the `Sky`'s.
class Light : public Component {
public:
    Color color = Color::white;
    float intensity = 1;
    float range = 10;    ///< Metres.
    float spotAngle = 0; ///< The opening of a cone along the object's forward, in degrees; 0 shines all around.
};

} // namespace platform
