#pragma once

// For the platform's own sources: game code never sees JSON.

#include "platform/data/type.h"
#include "platform/scene/scene_object.h"

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

/// Comments are allowed. Throws ContentError, which `source` begins.
Json parseJson(std::string_view text, const std::string& source);
/// A file of the content folder, parsed once per app.
const Json& contentJson(const std::string& file);

/// The listed fields of a component or record, with references as paths.
Json writeFields(const Listing& listing, const void* owner);
Json writeValue(const Type& type, const void* value);

} // namespace platform
