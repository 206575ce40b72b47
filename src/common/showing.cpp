/*
 * Switches scene objects on or off, one by one, as a list, or one entry out of a list.
 */
#include "common/showing.h"

namespace game {

void setActiveIfPresent(Ref<SceneObject> object, bool active) {
    if (object) object->setActive(active);
}

void setAllActive(const List<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject> object : objects)
        object->setActive(active);
}

void hideAll(const List<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject> object : objects)
        setActiveIfPresent(object, false);
}

void showOnly(const List<Ref<SceneObject>>& objects, int index) {
    // Hiding comes first, so the chosen entry ends up shown, and an index outside the list leaves
    // them all hidden.
    hideAll(objects);
    if (objects.hasIndex(index)) setActiveIfPresent(objects[index], true);
}

} // namespace game
