#pragma once

#include "platform/scene/component.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

/// Owns all objects and components, keeps the tree and the search indexes, and makes the lifecycle callbacks.
class Lifecycle {
public:
    /// Where an object without a parent goes.
    enum class Home { scene, sceneBeingRead, nowhere };
    /// Keyed by id, so in order of creation.
    using Index = std::map<int, Entity*>;

    Home home = Home::scene;
    List<Ref<SceneObject>> roots;
    Index objects;
    std::unordered_map<std::string, Index> byName;
    std::unordered_map<std::string, Index> byTag;
    std::unordered_map<const Listing*, Index> byType;
    /// Counts the changes to what a search of the scene by type can find: a component made or released, an object
    /// shown, hidden, or brought into or out of the scene.
    std::uint64_t findableChanges = 0;

    /// An object outside the scene and without a parent, until `attach` gives it its place.
    Ref<SceneObject> makeObject(std::string name);
    /// Makes no callback yet.
    Ref<Component> makeComponent(SceneObject& object, const Listing* type);

    /// Puts the object last under `parent`, or among the roots, with the callbacks that follow from it.
    void attach(SceneObject& object, Ref<SceneObject> parent);
    List<Ref<SceneObject>>& siblingsOf(const SceneObject& object);
    /// Takes it out of its parent's children, or out of the roots.
    void leaveSiblings(SceneObject& object);
    void announceHierarchyChange(SceneObject& object);
    void setActive(SceneObject& object, bool active);
    /// Makes the callbacks that bring a component into line with its object and its enabled flag.
    void settle(Component& component);
    /// Brings the roots of a scene that has been read to life, all in one pass.
    void awakenRoots();

    void destroyLater(RefBase target, float delay);
    void destroyNow(RefBase target);
    void destroyDue();
    void keep(SceneObject& root) { root.keptAcrossScenes = true; }
    void destroyScene(bool keptToo);
    /// Also templates, without callbacks.
    void releaseEverything();
    /// Frees what was destroyed. No game code may be running.
    void emptyGraveyard() { graveyard.clear(); }

private:
    struct Doomed {
        RefBase target;
        double dueTime;
    };
    using Components = std::vector<Ref<Component>>;

    void updateFlags(SceneObject& object, bool parentActive, bool inScene, Components& affected);
    void refresh(SceneObject& object, bool inScene);
    void settleAll(Components components, bool showing);
    void finish(Component& component);
    void destroyObject(SceneObject& object);
    void release(SceneObject& object);
    void release(Component& component);
    void bury(Entity& entity);

    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Entity>> graveyard;
};

} // namespace platform
