#pragma once

#include "platform/math/vector.h"
#include "platform/scene/log.h"

namespace platform {

/// Keeps a bad number out of the simulation, where it would spread to everything it touched.
inline void requireFinite(Vec3 value, const char* what) {
    if (!value.isFinite()) throwFault(fmt::format("{} is not finite", what));
}

} // namespace platform
