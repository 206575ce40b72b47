#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace platform {

/// The components of one object that override a callback, for a caller that makes it every frame. `notifyComponents`
/// reads each of the object's components to find them, and a person's body carries some twenty, of which one or two
/// hear root motion or IK: for a crowd, that was a good part of what its animation read. These are found again only
/// when the object's components change.
class Listeners {
public:
    explicit Listeners(Callback callback) : callback(callback) {}

    /// As `notifyComponents`: `call(component)`, guarded, for each of them in order of creation, disabled ones
    /// included; one added on the way is called too, and one removed is not.
    void notify(Ref<SceneObject> object, const char* doing, auto&& call) {
        if (!object || !(object->heardCallbacks() >> static_cast<int>(callback) & 1)) return;
        for (int lastCalled = 0; object;) {
            Component* next = nextAfter(lastCalled, *object);
            if (!next) return;
            lastCalled = next->id();
            guarded(next, doing, [&] { call(*next); });
        }
    }

private:
    /// The first of them created after the component `id`, or null.
    Component* nextAfter(int id, const SceneObject& object);

    Callback callback;
    std::vector<Ref<Component>> found;
    bool looked = false;
    std::uint32_t changesSeen = 0; ///< The object's count of component changes when they were looked over.
};

} // namespace platform
