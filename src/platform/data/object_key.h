#pragma once

#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// Builds on `object` what the key's text names. Throws ContentError; the loader adds the file and the place.
using ObjectKeyHandler = void (*)(SceneObject& object, const std::string& value);

bool addObjectKey(const char* key, ObjectKeyHandler handler);

} // namespace platform

/// Gives the objects of scene files one more key, such as "model". Its handler runs before the object's own
/// components, children and overrides are read, so those can refer to what it made and change it.
#define OBJECT_KEY(key, handler)                                                                                       \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(objectKey) = ::platform::addObjectKey(key, handler)
