/*
 * Copies an object with its children and components in two passes. The first builds the tree with
 * fresh components and records the counterpart of each original by id; the second fills in the
 * component fields, once every counterpart is known. Only then is the copy attached to its parent.
 * The original must not be empty, as it is read at once.
 */
#include "platform/data/values.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

Ref<SceneObject> copyTree(SceneObject& original, std::string name, ValueCopier& copier) {
    auto& lifecycle = appWide<Lifecycle>();
    const Ref<SceneObject> copy = lifecycle.makeObject(std::move(name));
    copier.counterparts[original.id()] = copy;
    copy->setTag(original.tag());
    copy->setLayer(original.layer());
    copy->setActive(original.isActiveSelf());
    copy->setLocalPose(original.localPosition(), original.localRotation());
    copy->setLocalScale(original.localScale());
    for (Ref<Component> component : original.components())
        copier.counterparts[component->id()] = lifecycle.makeComponent(*copy, &component->listing());
    // Children keep their names; only the root gets the suffix, so "Crate" becomes "Crate(Clone)".
    for (Ref<SceneObject> child : original.children())
        lifecycle.attach(*copyTree(*child, child->name(), copier), copy);
    return copy;
}

/// Complete, but not yet in the scene.
Ref<SceneObject> dormantCopy(SceneObject& original) {
    ValueCopier copier;
    const Ref<SceneObject> copy = copyTree(original, original.name() + "(Clone)", copier);
    // Hidden objects are included because the first pass copied them too, and their components
    // need their fields as well.
    for (Ref<Component> component : original.getAllInChildren(listingOf<Component>, Search::includeHidden))
        copier.copyFields(component->listing(), component.get(), copier.counterparts[component->id()].entity());
    return copy;
}

} // namespace

// The copy keeps the original's local pose, which now counts from the new parent.
Ref<SceneObject> clone(Ref<SceneObject> original, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = dormantCopy(*original);
    appWide<Lifecycle>().attach(*copy, parent);
    return copy;
}

Ref<SceneObject> clone(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = dormantCopy(*original);
    // The pose is given in world space and turned into the parent's. Under an unrotated, unscaled
    // parent at (10, 0, 0), position (12, 0, 0) becomes (2, 0, 0). It is set before attaching, so
    // the copy enters the scene in its place.
    copy->setLocalPose(parent ? parent->pointToLocal(position) : position,
                       parent ? parent->rotation().inverse() * rotation : rotation);
    appWide<Lifecycle>().attach(*copy, parent);
    return copy;
}

} // namespace platform
