/*
 * Takes objects and components from their making through showing and hiding to their release. A
 * change of activity, parent or scene first rewrites the flags down the subtree and collects the
 * components of each object that changed; these are then sorted and called back through settle.
 * Destruction takes the same path with the dying flag set, then calls onDestroy and moves the
 * entities from the indexes to the graveyard. Callbacks may change the tree, so the code after
 * them looks again at what still exists.
 */
#include "platform/scene/lifecycle.h"

#include "platform/scene/callback_queues.h"
#include "platform/scene/timeline.h"

namespace platform {

Ref<SceneObject> Lifecycle::makeObject(std::string name) {
    auto* object = new SceneObject;
    object->name_ = std::move(name);
    for (Index* index : {&objects, &byName[object->name_], &byTag[object->tag_]})
        index->emplace(object->id(), object);
    return object;
}

Ref<Component> Lifecycle::makeComponent(SceneObject& object, const Listing* type) {
    if (!type || !type->makeComponent) throwFault("only a listed, concrete component can be added");
    auto* component = static_cast<Component*>(type->makeComponent());
    component->listing_ = type;
    component->object = &object;
    object.components_.add(component);
    ++object.componentChanges_;
    if (component->wants(Callback::onMoved)) object.movedHearers.add(component);
    // destroyNow leaves these bits set, so a set bit means that there may be a listener, not that
    // there is one.
    object.heardCallbacks_ |= type->callbacks;
    ++findableChanges;
    for (const Listing* kind = type; kind; kind = kind->base())
        byType[kind].emplace(component->id(), component);
    return component;
}

List<Ref<SceneObject>>& Lifecycle::siblingsOf(const SceneObject& object) {
    return object.parent_ ? object.parent_->children_ : roots;
}

void Lifecycle::leaveSiblings(SceneObject& object) {
    List<Ref<SceneObject>>& siblings = siblingsOf(object);
    const int index = siblings.indexOf(&object);
    if (index < 0) return;
    siblings.removeAt(index);
    if (object.parent_) object.parent_->renumberChildren(index);
}

void Lifecycle::attach(SceneObject& object, Ref<SceneObject> parent) {
    if (parent && parent->isInside(&object)) throwFault("an object cannot be put inside itself");
    // Must come before parent_ changes, because siblingsOf reads parent_ to choose the list.
    leaveSiblings(object);
    object.parent_ = parent;
    if (parent || home != Home::nowhere) siblingsOf(object).add(&object);
    if (parent) parent->renumberChildren(parent->children_.size() - 1);
    object.markMoved();
    announceHierarchyChange(object);
    refresh(object, parent ? parent->inScene : home == Home::scene);
}

void Lifecycle::announceHierarchyChange(SceneObject& object) {
    if (!object.inScene || !object.active) return;
    for (Ref<Component> component : object.components_)
        if (component->live) component->onHierarchyChanged();
    for (Ref<SceneObject> child : object.children_)
        announceHierarchyChange(*child);
}

void Lifecycle::setActive(SceneObject& object, bool active) {
    if (object.activeSelf == active) return;
    object.activeSelf = active;
    refresh(object, object.inScene);
}

void Lifecycle::updateFlags(SceneObject& object, bool parentActive, bool inScene, Components& affected) {
    const bool active = parentActive && object.activeSelf && !object.dying;
    // The flags below follow from these two, so when neither changes the subtree needs no visit:
    // activating an object under an inactive parent ends here, without a callback.
    if (active == object.active && inScene == object.inScene) return;
    object.active = active;
    object.inScene = inScene;
    ++findableChanges;
    affected.insert(affected.end(), object.components_.items.begin(), object.components_.items.end());
    for (Ref<SceneObject> child : object.children_)
        updateFlags(*child, active, inScene, affected);
}

void Lifecycle::refresh(SceneObject& object, bool inScene) {
    Components affected;
    updateFlags(object, !object.parent_ || object.parent_->active, inScene, affected);
    settleAll(std::move(affected), object.active && inScene);
}

void Lifecycle::awakenRoots() {
    Components affected;
    for (Ref<SceneObject> root : roots)
        updateFlags(*root, true, true, affected);
    settleAll(std::move(affected), true);
}

// Types of order -10, 0 and 5 are called in that sequence when showing and as 5, 0, -10 when
// hiding. Equal ones keep the order of collection, parents before children, both ways.
void Lifecycle::settleAll(Components components, bool showing) {
    // Types that come to life first go last, so the game finds the platform's components working at both ends.
    std::ranges::stable_sort(components, {},
                             [&](Ref<Component> one) { return (showing ? 1 : -1) * one->listing().order; });
    if (!showing)
        for (Ref<Component> component : components)
            component->stopAllSequences();
    for (Ref<Component> component : components)
        if (component) settle(*component);
}

void Lifecycle::settle(Component& component) {
    const auto isShown = [&] {
        return !component.isDestroyed() && !component.dying && component.object->active && component.object->inScene;
    };
    // The enabled flag plays no part here: a disabled component on a shown object still gets
    // onCreate. Setting created first keeps a nested call from creating it twice.
    if (isShown() && !std::exchange(component.created, true))
        guarded(&component, "onCreate", [&] { component.onCreate(); });

    // Asked again, since onCreate may have hidden or destroyed the component. live is stored
    // before the callback, so that a nested settle does not repeat it.
    const bool live = isShown() && component.enabled_;
    if (std::exchange(component.live, live) == live) return;
    if (live) {
        appWide<CallbackQueues>().enlist(component);
        guarded(&component, "onEnable", [&] { component.onEnable(); });
    } else {
        appWide<CallbackQueues>().noteLeaving(component);
        guarded(&component, "onDisable", [&] { component.onDisable(); });
    }
}

void Lifecycle::destroyLater(RefBase target, float delay) {
    if (home != Home::scene) return destroyNow(target); // An authoring call: there is no frame to wait for.
    doomed.push_back({target, delay > 0 ? appWide<Timeline>().now() + delay : 0});
}

// Each target is taken out of its entry before it is destroyed, and the empty entries are erased
// after the loop, since erasing on the way would shift the indexes.
void Lifecycle::destroyDue() {
    const double now = appWide<Timeline>().scaled;
    // By index: the callbacks may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (doomed[i].dueTime <= now) destroyNow(std::exchange(doomed[i].target, {}));
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

void Lifecycle::destroyNow(RefBase target) {
    auto* component = dynamic_cast<Component*>(target.entity());
    auto* object = component ? component->object.get() : static_cast<SceneObject*>(target.entity());
    if (!object) return;
    if (!object->inScene && home == Home::scene)
        return logWarning(fmt::format("WARNING: \"{}\" is part of a template and is not destroyed", object->path()));
    if (!component) return destroyObject(*object);

    finish(*component);
    // The callbacks may have destroyed the whole object and this component with it; a second
    // release would put it into the graveyard twice.
    if (component->isDestroyed()) return;
    object->components_.remove(component);
    ++object->componentChanges_;
    object->movedHearers.remove(component);
    release(*component);
}

// With dying set first, settle sees a hidden component, so a live one gets onDisable before
// onDestroy. One that never had onCreate gets no onDestroy.
void Lifecycle::finish(Component& component) {
    if (std::exchange(component.dying, true)) return;
    settle(component);
    if (component.created) guarded(&component, "onDestroy", [&] { component.onDestroy(); });
}

void Lifecycle::destroyObject(SceneObject& object) {
    if (std::exchange(object.dying, true)) return;
    // With dying set this makes the subtree inactive, so its onDisable calls come before its first
    // onDestroy.
    refresh(object, object.inScene);
    // In rounds, since the callbacks may move further objects in.
    while (!object.isDestroyed()) {
        auto components = object.getAllInChildren(listingOf<Component>, Search::includeHidden);
        components.removeWhere([](Ref<Component> one) { return one->dying; });
        if (components.empty()) break;
        components.sortBy([](Ref<Component> one) { return -one->listing().order; });
        // A component whose object was moved out of this subtree by an earlier callback is spared.
        for (Ref<Component> component : components)
            if (component && component->object->isInside(&object)) finish(*component);
    }
    if (object.isDestroyed()) return;
    leaveSiblings(object);
    release(object);
}

void Lifecycle::destroyScene(bool keptToo) {
    const auto goes = [&](Ref<SceneObject> root) {
        return root && !root->parent_ && (keptToo || !root->keptAcrossScenes);
    };
    // Everything is disabled while all of it still exists. A second round takes what the callbacks made.
    for (int round = 0; round < 2; ++round) {
        // A copy, since the destruction changes roots. The condition is asked again for each root,
        // which may meanwhile be gone or have a parent.
        const auto leaving = roots;
        for (Ref<SceneObject> root : leaving)
            if (goes(root)) setActive(*root, false);
        for (Ref<SceneObject> root : leaving)
            if (goes(root)) destroyObject(*root);
    }
}

// Goes by the index, because templates are not among the roots. Each turn releases a whole tree
// and so takes its objects out of the index, which ends the loop.
void Lifecycle::releaseEverything() {
    while (!objects.empty())
        release(*static_cast<SceneObject*>(objects.begin()->second)->root());
    roots.clear();
    emptyGraveyard();
}

// Leaves the parent's list alone, so the caller must take the object out of it or clear it. Name
// and tag must be those it is indexed under.
void Lifecycle::release(SceneObject& object) {
    for (Ref<SceneObject> child : object.children_)
        release(*child);
    for (Ref<Component> component : object.components_)
        release(*component);
    object.children_.clear();
    object.components_.clear();
    ++object.componentChanges_;
    object.movedHearers.clear();
    for (Index* index : {&objects, &byName[object.name_], &byTag[object.tag_]})
        index->erase(object.id());
    bury(object);
}

void Lifecycle::release(Component& component) {
    component.stopAllSequences();
    ++findableChanges;
    for (const Listing* kind = component.listing_; kind; kind = kind->base())
        byType[kind].erase(component.id());
    bury(component);
}

// References are revoked at once, but the memory stays, since a callback of this entity may still
// be running.
void Lifecycle::bury(Entity& entity) {
    entity.revoke();
    graveyard.emplace_back(&entity);
}

} // namespace platform
