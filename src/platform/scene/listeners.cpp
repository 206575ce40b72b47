#include "platform/scene/listeners.h"

namespace platform {

Component* Listeners::nextAfter(int id, const SceneObject& object) {
    const List<Ref<Component>>& components = object.components();
    const int newestId = components.empty() ? 0 : components.last()->id();
    if (components.size() != count || newestId != lastId) {
        found.clear();
        for (Ref<Component> component : components)
            if (component->wants(callback)) found.push_back(component);
        count = components.size();
        lastId = newestId;
    }
    for (Ref<Component> listener : found)
        if (listener && listener->id() > id) return listener.get();
    return nullptr;
}

} // namespace platform
