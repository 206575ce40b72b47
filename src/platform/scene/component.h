#pragma once

#include "platform/data/type.h"
#include "platform/scene/app.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/sequence.h"

namespace platform {

class Collider;
struct Contact;
struct RootMotion;

#define PLATFORM_CALLBACKS(X)                                                                                          \
    X(onFrame)                                                                                                         \
    X(onStep)                                                                                                          \
    X(onLateFrame)                                                                                                     \
    X(onTriggerEnter)                                                                                                  \
    X(onTriggerStay)                                                                                                   \
    X(onTriggerExit)                                                                                                   \
    X(onContactEnter)                                                                                                  \
    X(onContactStay)                                                                                                   \
    X(onContactExit)                                                                                                   \
    X(onRootMotion)                                                                                                    \
    X(onIK)                                                                                                            \
    X(onMoved)

/// The frequent callbacks. They are made only to types that override them.
enum class Callback {
#define PLATFORM_CALLBACK_NAME(name) name,
    PLATFORM_CALLBACKS(PLATFORM_CALLBACK_NAME)
#undef PLATFORM_CALLBACK_NAME
};

/// A behaviour attached to a scene object. Every component class has a COMPONENT listing; when it has several base
/// classes, this one comes first.
class Component : public Entity {
public:
    /// The object that carries it. Not yet set in the constructor.
    Ref<SceneObject> object;

    const Listing& listing() const { return *listing_; }
    bool wants(Callback callback) const { return listing_->callbacks >> static_cast<int>(callback) & 1; }

    /// A disabled component loses its frame, step and pointer callbacks. It still gets calls, messages, contacts and
    /// triggers, and its sequences go on.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled on an active object of the scene: true from `onEnable` until `onDisable`.
    bool isLive() const { return live; }

    // Sequences. One runs to its first wait inside the call that starts it. Hiding the object ends them for good,
    // and none starts on a hidden object.

    SequenceHandle startSequence(Sequence sequence);
    /// Stops what `handle` names and starts `sequence` in its place.
    void restart(SequenceHandle& handle, Sequence sequence);
    void stopAllSequences();

    // Delayed calls, in scaled time. They stack, and still fire on a hidden object.

    void callAfter(float delay, std::function<void()> call);
    template <class T>
    void callAfter(float delay, void (T::*method)()) {
        scheduleCall(delay, 0, static_cast<Action>(method));
    }
    template <class T>
    void callRepeatedly(float delay, float interval, void (T::*method)()) {
        scheduleCall(delay, interval, static_cast<Action>(method));
    }
    template <class T>
    bool isCallPending(void (T::*method)()) const {
        return hasCall(static_cast<Action>(method));
    }
    template <class T>
    void cancelCalls(void (T::*method)()) {
        dropCalls(static_cast<Action>(method));
    }
    void cancelAllCalls() { dropCalls(nullptr); }

    // Lifecycle.

    /// At the object's first activation, inside the call that shows or creates it; also when disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first frame or step; withheld while hidden or disabled.
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Only if it was created.
    virtual void onDestroy() {}
    virtual void onQuit() {}
    virtual void onFocus(bool /*focused*/) {}

    // Every frame, in this order.

    virtual void onStep() {}
    virtual void onFrame() {}
    /// Overriding this takes the animation's root motion over from the animator of the same object.
    virtual void onRootMotion(const RootMotion& /*motion*/) {}
    virtual void onIK() {}
    virtual void onLateFrame() {}

    // Physics, after each step.

    virtual void onTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void onTriggerStay(Ref<Collider> /*other*/) {}
    virtual void onTriggerExit(Ref<Collider> /*other*/) {}
    virtual void onContactEnter(const Contact& /*contact*/) {}
    virtual void onContactStay(const Contact& /*contact*/) {}
    virtual void onContactExit(const Contact& /*contact*/) {}

    // For the platform's own components, and only while they are live. These come in the middle of a change:
    // take a note, and act on it later.

    /// The world pose changed, through this object or an ancestor. Comes again only after the pose has been read.
    virtual void onMoved() {}
    /// This object or an ancestor got a new parent or a new place among its siblings.
    virtual void onHierarchyChanged() {}
    virtual void onLayerChanged() {}
    /// The driver or a clip wrote a listed field directly.
    virtual void onFieldsChanged() {}

private:
    friend class CallbackQueues;
    friend class Lifecycle;
    friend class Scheduler;
    LISTS_PRIVATE(Component);

    using Action = void (Component::*)();

    void scheduleCall(float delay, float interval, Action action);
    bool hasCall(Action action) const;
    void dropCalls(Action action);

    const Listing* listing_ = nullptr;
    int sequenceCount = 0;
    bool enabled_ = true;
    bool live = false;
    bool created = false;
    bool started = false;
    bool dying = false;
    unsigned queuedFor = 0; ///< The `Callback` bits of the queues that hold it.
};

/// Logs and counts the exception being handled, as a fault of `component` (which may be null) while `doing` that.
void reportFault(const Component* component, const char* doing);

/// Runs a component's code so that a fault in it ends that code and nothing else.
void guarded(const Component* component, const char* doing, auto&& code) {
    try {
        code();
    } catch (const std::exception&) {
        reportFault(component, doing);
    }
}

/// Runs `call(component)`, guarded, for each component of `object` that overrides `callback`, disabled ones
/// included. The callbacks may change anything.
void notifyComponents(Ref<SceneObject> object, Callback callback, const char* doing, auto&& call) {
    // A body in a crowd touches others in every step, and its object may carry dozens of components, none of which
    // hears of it.
    if (!object || !(object->heardCallbacks() >> static_cast<int>(callback) & 1)) return;
    // Components stand in order of creation, so the last id called says where to go on after any removal. A copy of the
    // list would cost an allocation for every contact of every step.
    for (int i = 0, lastCalled = 0; object && i < object->components().size();) {
        Component* component = object->components()[i++].get();
        if (component->id() <= lastCalled || !component->wants(callback)) continue;
        lastCalled = component->id();
        guarded(component, doing, [&] { call(*component); });
        const bool shifted =
            object && (i > object->components().size() || object->components()[i - 1].get() != component);
        if (shifted) i = 0;
    }
}

namespace detail {

template <class T>
constexpr unsigned callbacksOf() {
    unsigned bits = 0;
    // An override that is private fails the test too, as it should.
#define PLATFORM_CALLBACK_BIT(name)                                                                                    \
    if constexpr (!requires { requires std::is_same_v<decltype(&T::name), decltype(&Component::name)>; })              \
        bits |= 1u << static_cast<int>(Callback::name);
    PLATFORM_CALLBACKS(PLATFORM_CALLBACK_BIT)
#undef PLATFORM_CALLBACK_BIT
    return bits;
}

using OwnCall = void (*)(Entity& component);

// A component is always of the very type whose listing made it, so T's own callback is the one that a virtual call
// would find.
#define PLATFORM_OWN_CALL(name)                                                                                        \
    template <class T>                                                                                                 \
    constexpr OwnCall name##Of() {                                                                                     \
        if constexpr (requires(T & component) { component.T::name(); })                                                \
            return [](Entity& component) { static_cast<T&>(component).T::name(); };                                    \
        else                                                                                                           \
            return nullptr;                                                                                            \
    }
PLATFORM_OWN_CALL(onStep)
PLATFORM_OWN_CALL(onFrame)
PLATFORM_OWN_CALL(onLateFrame)
#undef PLATFORM_OWN_CALL

} // namespace detail

} // namespace platform
