/*
 * Answers searches for objects and components from the lifecycle's indexes by name, tag and type,
 * and passes creation and destruction on to it. Index entries are candidates only: isFindable
 * decides which of them a search may return. Component lists found in an open scene are kept per
 * type and reused until the lifecycle's count of findable changes differs.
 */
#include "platform/scene/scene.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/object_path.h"

namespace platform {
namespace {

Lifecycle& lifecycle() { return appWide<Lifecycle>(); }

/// Authoring calls may search the scene that is being read.
bool isFindable(Ref<SceneObject> object) {
    if (!object->isActive()) return false;
    if (lifecycle().home == Lifecycle::Home::scene) return object->isInScene();
    // During reading, an object counts only if its root is among the lifecycle's roots; in any
    // other state nothing is found.
    return lifecycle().home == Lifecycle::Home::sceneBeingRead && lifecycle().roots.contains(object->root());
}

bool isFindable(Ref<Component> component) { return isFindable(component->object); }

constexpr int unlimited = std::numeric_limits<int>::max();

/// The last search of the scene for each type, kept while nothing that it could find has changed: the canvases and
/// the cameras are looked for several times a frame, and each search read every one's object and its entry.
struct FoundByType {
    struct Found {
        // The largest value stands for no search, so the first look-up of a type finds a mismatch
        // and searches.
        std::uint64_t findableChanges = std::numeric_limits<std::uint64_t>::max(); ///< None made yet.
        List<Ref<Component>> components;
    };

    std::unordered_map<const Listing*, Found> byType;
};

// T must suit the index, as entries are cast unchecked: SceneObject for names and tags, Component
// for types. A missing key gives an empty list, and the walk stops once `most` are found.
template <class T>
List<Ref<T>> search(const auto& indexes, const auto& key, int most) {
    List<Ref<T>> found;
    const auto index = indexes.find(key);
    if (index == indexes.end()) return found;
    for (auto entry = index->second.begin(); entry != index->second.end() && found.size() < most; ++entry)
        if (const Ref<T> candidate = static_cast<T*>(entry->second); isFindable(candidate)) found.add(candidate);
    return found;
}

template <class T>
Ref<T> searchOne(const auto& indexes, const auto& key) {
    const auto found = search<T>(indexes, key, 1);
    return found.empty() ? nullptr : found[0];
}

} // namespace

Ref<SceneObject> createObject(std::string name, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = lifecycle().makeObject(std::move(name));
    lifecycle().attach(*object, parent);
    return object;
}

void destroy(RefBase target, float delay) { lifecycle().destroyLater(target, delay); }

void destroyNow(RefBase target) { lifecycle().destroyNow(target); }

Ref<SceneObject> findWithTag(std::string_view tag) {
    return searchOne<SceneObject>(lifecycle().byTag, std::string(tag));
}

List<Ref<SceneObject>> findAllWithTag(std::string_view tag) {
    return search<SceneObject>(lifecycle().byTag, std::string(tag), unlimited);
}

Ref<SceneObject> findObject(std::string_view nameOrPath) {
    const auto slash = nameOrPath.find('/');
    if (slash == nameOrPath.npos) return searchOne<SceneObject>(lifecycle().byName, std::string(nameOrPath));

    // "Canvas/Panel" starts at each findable object named "Canvas" and follows "/Panel" from
    // there. "/Canvas/Panel" has an empty first part, so its one start is null and the whole path
    // is followed.
    const std::string first(nameOrPath.substr(0, slash));
    const auto starts =
        first.empty() ? List<Ref<SceneObject>>{nullptr} : search<SceneObject>(lifecycle().byName, first, unlimited);
    // Only the starts went through isFindable, so what a path leads to is tested for being active
    // here.
    for (Ref<SceneObject> start : starts)
        for (Ref<SceneObject> object : allOnPath(start, nameOrPath.substr(slash)))
            if (object->isActive()) return object;
    return nullptr;
}

Ref<Component> findComponent(const Listing* type) { return searchOne<Component>(lifecycle().byType, type); }

List<Ref<Component>> findAllComponents(const Listing* type) {
    // Authoring calls search a scene being read, whose roots change what they find.
    if (lifecycle().home != Lifecycle::Home::scene) return search<Component>(lifecycle().byType, type, unlimited);
    FoundByType::Found& last = appWide<FoundByType>().byType[type];
    if (last.findableChanges != lifecycle().findableChanges) {
        last.components = search<Component>(lifecycle().byType, type, unlimited);
        last.findableChanges = lifecycle().findableChanges;
    }
    // Returned by value, so a caller's loop is not disturbed when a later search replaces the kept
    // list.
    return last.components;
}

const List<Ref<SceneObject>>& rootObjects() { return lifecycle().roots; }

Ref<SceneObject> objectAtPath(std::string_view path) { return firstOnPath(nullptr, path); }

} // namespace platform
