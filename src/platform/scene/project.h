/*
 * Gives read-only access to the project's lists of scenes, tags and layers.
 */
#pragma once

#include "platform/data/list.h"

#include <string>

namespace platform {

/// content/project.json
struct Project {
    List<std::string> scenes;
    List<std::string> tags;
    List<std::string> layers;
};

const Project& project();

} // namespace platform
