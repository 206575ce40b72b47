#pragma once

#include "platform/data/list.h"
#include "platform/data/type.h"
#include "platform/math/matrix.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Component;
class SceneObject;

/// An object and its placement are one thing. This name says that only the placement matters to a field.
using Transform = SceneObject;

enum class Search { activeOnly, includeHidden };

/// Whether a message that nobody answers is logged.
enum class Receiver { optional, required };

/// A message's argument, if it has one. It converts from any type that can be listed.
struct MessageArgument : Argument {
    MessageArgument() = default;
    MessageArgument(Argument argument) : Argument(argument) {}
    template <class T>
    MessageArgument(const T& value) : Argument(argumentOf(value)) {}
    /// Pass a std::string.
    MessageArgument(const char*) = delete;
};

/// A named node of the scene's tree, with a pose and components. Make one with `createObject` or `clone`.
class alignas(64) SceneObject final : public Entity {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name);
    /// Names from the root, joined by "/"; of equal siblings the third is "name[2]".
    std::string path() const;
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string tag);
    int layer() const { return layer_; }
    void setLayer(int layer);

    // Showing and hiding. It takes effect, callbacks included, inside the call.

    void setActive(bool active);
    bool isActiveSelf() const { return activeSelf; }
    /// It and all its ancestors are active.
    bool isActive() const { return active; }
    /// False for a template, and for a scene while it is being read. Such objects get no callbacks.
    bool isInScene() const { return inScene; }

    // The tree.

    Ref<SceneObject> parent() const { return parent_; }
    Ref<SceneObject> root();
    const List<Ref<SceneObject>>& children() const { return children_; }
    /// Keeps the world pose and scale. An empty parent makes it a root.
    void setParent(Ref<SceneObject> newParent);
    /// Keeps the local pose and scale.
    void setParentLocal(Ref<SceneObject> newParent);
    /// True for `ancestor` itself too.
    bool isInside(Ref<SceneObject> ancestor) const;
    int siblingIndex() const;
    /// Clamped, so a large index means last.
    void setSiblingIndex(int index);
    /// By a path from here, hidden objects included: "Arm/Hand", "../Door", "**/Head" (at any depth). Else empty.
    Ref<SceneObject> find(std::string_view relativePath);

    // The pose. Writing a value that is not finite is a fault.

    Vec3 position() const { return refreshed().worldColumns[3]; }
    Quat rotation() const { return refreshed().worldRotation; }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    Vec3 worldScale() const;
    Mat4 worldMatrix() const;
    Vec3 forward() const { return rotation() * Vec3::forward; }
    Vec3 right() const { return rotation() * Vec3::right; }
    Vec3 up() const { return rotation() * Vec3::up; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    Vec3 localScale() const { return localScale_; }

    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 angles) { setRotation(Quat::euler(angles)); }
    void setPose(Vec3 position, Quat rotation);
    void setLocalPosition(Vec3 position) { setLocalPose(position, localRotation_); }
    void setLocalRotation(Quat rotation) { setLocalPose(localPosition_, rotation); }
    void setLocalEulerAngles(Vec3 angles) { setLocalRotation(Quat::euler(angles)); }
    void setLocalPose(Vec3 position, Quat rotation);
    void setLocalScale(Vec3 scale);

    /// Along the world's axes.
    void moveBy(Vec3 offset) { setPosition(position() + offset); }
    /// Along its own axes.
    void moveLocally(Vec3 offset) { moveBy(rotation() * offset); }
    /// By Euler angles about its own axes.
    void turnLocally(Vec3 angles) { setLocalRotation(localRotation_ * Quat::euler(angles)); }
    void turnAbout(Vec3 worldAxis, float degrees) { setRotation(Quat::angleAxis(degrees, worldAxis) * rotation()); }
    void orbit(Vec3 center, Vec3 worldAxis, float degrees);
    /// Stays as it is when it stands on the target.
    void lookAt(Vec3 target, Vec3 worldUp = Vec3::up);

    /// Points take position, rotation and scale into account; directions only the rotation.
    Vec3 pointToWorld(Vec3 point) const;
    Vec3 pointToLocal(Vec3 point) const;
    Vec3 directionToWorld(Vec3 direction) const { return rotation() * direction; }
    Vec3 directionToLocal(Vec3 direction) const { return rotation().inverse() * direction; }

    /// What moves in physics steps is drawn part of a step back, so that 50 steps look smooth in 60 frames. An object
    /// that copies such a leader's position every frame (a camera rig) says so here, and is drawn back with it.
    void setSmoothingLeader(Ref<SceneObject> leader);

    // Components. Look-ups match subclasses and give an empty reference or list when they find nothing.

    const List<Ref<Component>>& components() const { return components_; }
    /// Grows whenever a component is added or removed: a caller that keeps some of them knows from it when to look
    /// again, without reading the list, which lies apart from what a frame reads of an object.
    std::uint32_t componentChanges() const { return componentChanges_; }
    /// The callbacks, as bits by `Callback`, that some component that it has had overrides: no other needs to be
    /// looked for among its components.
    unsigned heardCallbacks() const { return heardCallbacks_; }
    /// On an active object its `onCreate` and `onEnable` run inside this call.
    Ref<Component> add(const Listing* type);
    template <class T>
    Ref<T> add() {
        return Ref<T>::assume(add(listingOf<T>));
    }
    template <class T>
    Ref<T> get() const {
        return Ref<T>::assume(get(listingOf<T>));
    }
    template <class T>
    Ref<T> getOrAdd() {
        const Ref<T> present = get<T>();
        return present ? present : add<T>();
    }
    template <class T>
    List<Ref<T>> getAll() const {
        return assumeAll<T>(getAll(listingOf<T>));
    }
    /// The first component that also derives from `Interface`, or null. Do not keep the pointer.
    template <class Interface>
    Interface* getInterface() const {
        for (const RefBase& component : components_)
            if (auto* found = dynamic_cast<Interface*>(component.entity())) return found;
        return nullptr;
    }
    /// On this object, then on its ancestors.
    template <class T>
    Ref<T> getInParents() const {
        return Ref<T>::assume(getInParents(listingOf<T>));
    }
    /// On this object, then on its descendants, depth first.
    template <class T>
    Ref<T> getInChildren(Search search = Search::activeOnly) const {
        return Ref<T>::assume(getInChildren(listingOf<T>, search));
    }
    template <class T>
    List<Ref<T>> getAllInChildren(Search search = Search::activeOnly) const {
        return assumeAll<T>(getAllInChildren(listingOf<T>, search));
    }
    /// This object and its descendants, depth first.
    List<Ref<SceneObject>> subtree(Search search = Search::activeOnly);

    Ref<Component> get(const Listing* type) const;
    List<Ref<Component>> getAll(const Listing* type) const;
    Ref<Component> getInParents(const Listing* type) const;
    Ref<Component> getInChildren(const Listing* type, Search search) const;
    List<Ref<Component>> getAllInChildren(const Listing* type, Search search) const;

    template <class T>
    static List<Ref<T>> assumeAll(const List<Ref<Component>>& found) {
        List<Ref<T>> typed;
        for (const RefBase& component : found)
            typed.add(Ref<T>::assume(component));
        return typed;
    }

    // Messages call the listed method of that name on every component of an active object, disabled ones too, and
    // tell whether any had it. A method without a parameter also answers a message with an argument.

    bool send(std::string_view method, MessageArgument argument = {}, Receiver receiver = Receiver::optional);
    bool sendUp(std::string_view method, MessageArgument argument = {}, Receiver receiver = Receiver::optional);
    bool sendDown(std::string_view method, MessageArgument argument = {}, Receiver receiver = Receiver::optional);

private:
    friend class Lifecycle;
    friend class PoseSmoothing;

    SceneObject() = default;
    // Scene objects come from a pool of their own (object_pool.cpp), so that the objects of one clone, which a
    // frame's walks over the tree pass through, lie side by side instead of among their names, lists and indexes.
    static void* operator new(std::size_t size);
    static void operator delete(void* object);

    static constexpr int readBits = 32;

    const SceneObject& refreshed() const {
        if (worldStale) refreshWorld();
        return *this;
    }
    void refreshWorld() const;
    void markMoved();
    void tellChildrenOfMove();
    int nextReadChild(int from) const;
    /// After the children from `from` on were added, removed or reordered.
    void renumberChildren(int from);
    void markStale();

    // The lines of an object, 64 bytes each, by who reads them. A body's bones are written every frame, and most of
    // them are read by nobody until they are drawn: such a write, and a move spread down past an object, read the
    // second line alone. Working a world pose out reads the second and writes the third.

    // The first line, after what every entity has: the layer, in the room that leaves; the children, which a move
    // goes on to only when one of them was read; whether it is shown; and the count of changes to its components.
    int layer_ = defaultLayer;
    List<Ref<SceneObject>> children_;
    bool active = true;
    bool activeSelf = true;
    bool inScene = false;
    bool keptAcrossScenes = false;
    bool dying = false;
    std::uint32_t componentChanges_ = 0;

    // The second line: the local pose and whatever a move reads to know where it must go on to.
    alignas(64) Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one;
    Ref<SceneObject> parent_;
    /// Bit i: the pose of child i may have been read since it was last told of a move, and a move must go to it
    /// again. The others are passed over without reading their lines, since most of a body's objects are children that
    /// nobody reads. Children from `readBits` on are always visited.
    mutable std::uint32_t readChildren = 0;
    int lastStepMoved = -1; ///< Read as the local pose is written.
    unsigned heardCallbacks_ = 0;
    mutable bool worldStale = true;
    mutable bool moveAnnounced = false; ///< `onMoved` went to this subtree, and the pose has not been read since.
    std::uint8_t indexInParent = 0;     ///< Among its siblings; at most `readBits`, which stands for any later one.
    bool manyChildren = false;          ///< More than `readBits`, so that a move goes to the later ones in any case.

    // The third line: the world pose.
    /// The world matrix's first three rows, column by column. Its last row is always 0, 0, 0, 1, and without it the
    /// matrix shares its line with the rotation.
    alignas(64) mutable Vec3 worldColumns[4];
    mutable Quat worldRotation;

    // The rest, which the frame's walks do not read.
    List<Ref<Component>> components_;
    std::string name_;
    std::string tag_ = "Untagged";
    /// Those of its components whose type overrides `onMoved`, in order. A moving body's object carries some twenty
    /// components and one or two of them hear it: a move read all of them to find those.
    List<Ref<Component>> movedHearers;
};

} // namespace platform
