#pragma once

#include <string>

namespace platform {

/// Adds the objects of a scene file to the roots, not yet awake, and runs its authoring calls. Throws ContentError.
void readScene(const std::string& name);

} // namespace platform
