#pragma once

#include "platform/data/json.h"

namespace platform {

/// A copy of `json` in which "$name" and "${name}" stand replaced by the values of `parameters`. Names that it does
/// not have are left for an inner repetition to fill.
Json withParameters(const Json& json, const Json& parameters);

} // namespace platform
