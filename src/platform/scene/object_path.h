#pragma once

#include "platform/scene/scene_object.h"

namespace platform {

/// Every object that `path` leads to from `start`, in tree order; an empty `start` stands above the scene's roots.
/// A step is a name, "name[2]", a name with one "*" in it, ".", ".." or "**".
List<Ref<SceneObject>> allOnPath(Ref<SceneObject> start, std::string_view path);
Ref<SceneObject> firstOnPath(Ref<SceneObject> start, std::string_view path);

/// `scenes/NAME.json: "PATH"`, the running scene's file and the object in it, as load errors name them: a warning about
/// an object's data begins with it, so that the reader knows which file and entry to mend.
std::string placeInSceneFile(const SceneObject& object);

} // namespace platform
