/*
 * Keeps the listeners found on an object until its count of component changes differs, and steps
 * through them by id, so that callbacks may add or remove some between steps.
 */
#include "platform/scene/listeners.h"

namespace platform {

Component* Listeners::nextAfter(int id, const SceneObject& object) {
    // Only the count is compared, not the object, so one instance must serve one object.
    if (!std::exchange(looked, true) || object.componentChanges() != changesSeen) {
        found.clear();
        for (Ref<Component> component : object.components())
            if (component->wants(callback)) found.push_back(component);
        changesSeen = object.componentChanges();
    }
    for (Ref<Component> listener : found)
        if (listener && listener->id() > id) return listener.get();
    return nullptr;
}

} // namespace platform
