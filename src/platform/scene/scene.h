#pragma once

// Making, finding and destroying objects, and changing scenes.

#include "platform/data/shared.h"
#include "platform/scene/component.h"

namespace platform {

Ref<SceneObject> createObject(std::string name, Ref<SceneObject> parent = nullptr);

/// The template content/templates/NAME.json: an object outside the scene, the same one every time, to be cloned.
/// Throws ContentError.
Ref<SceneObject> loadTemplate(const std::string& name);
bool templateExists(const std::string& name);

/// Copies a template or any subtree, with the listed fields of its components; references within it point into the
/// copy. The name gains "(Clone)", the local pose is kept, and creation callbacks run inside the call.
Ref<SceneObject> clone(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr);
/// The same, placed at a world pose before any callback runs.
Ref<SceneObject> clone(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr);

/// Destroys an object with its children, or one component, at the end of the frame in which `delay` (scaled seconds)
/// has passed. Asking twice, or with an empty reference, is harmless.
void destroy(RefBase target, float delay = 0);
void destroyNow(RefBase target);

// Scene searches see active objects only, in order of creation, and are cheap enough for every frame.

Ref<SceneObject> findWithTag(std::string_view tag);
List<Ref<SceneObject>> findAllWithTag(std::string_view tag);
/// By name, or by a path that starts at any object ("Canvas/Panel") or at a root ("/Canvas/Panel").
Ref<SceneObject> findObject(std::string_view nameOrPath);
Ref<Component> findComponent(const Listing* type);
List<Ref<Component>> findAllComponents(const Listing* type);
template <class T>
Ref<T> findComponent() {
    return Ref<T>::assume(findComponent(listingOf<T>));
}
template <class T>
List<Ref<T>> findAllComponents() {
    return SceneObject::assumeAll<T>(findAllComponents(listingOf<T>));
}

/// Hidden ones included, in sibling order.
const List<Ref<SceneObject>>& rootObjects();
/// By a full path as `SceneObject::path` gives it, hidden objects included.
Ref<SceneObject> objectAtPath(std::string_view path);

/// A scene that is loading in the background.
struct SceneLoad {
    float progress = 0; ///< 0..1; stays at exactly 0.9 while activation is held.
    bool allowActivation = true;
    bool done = false;
};

/// Scenes are content/scenes/NAME.json; an index counts in the list of content/project.json. A change of scene waits
/// for the end of the frame, and asking for one that does not exist is a fault.
struct Scenes {
    static void load(const std::string& name);
    static void load(int index) { load(nameAt(index)); }
    static Shared<SceneLoad> loadInBackground(const std::string& name);
    static Shared<SceneLoad> loadInBackground(int index) { return loadInBackground(nameAt(index)); }

    static const std::string& currentName();
    /// -1 for a scene that is not in the list.
    static int currentIndex();
    static std::string nameAt(int index);
    static int count();
    static bool exists(const std::string& name);

    /// Lets a root object, with its children, outlive changes of scene.
    static void keep(Ref<SceneObject> root);
};

} // namespace platform
