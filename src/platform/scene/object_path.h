#pragma once

#include "platform/scene/scene_object.h"

namespace platform {

/// Every object that `path` leads to from `start`, in tree order; an empty `start` stands above the scene's roots.
/// A step is a name, "name[2]", a name with one "*" in it, ".", ".." or "**".
List<Ref<SceneObject>> allOnPath(Ref<SceneObject> start, std::string_view path);
Ref<SceneObject> firstOnPath(Ref<SceneObject> start, std::string_view path);

} // namespace platform
