#pragma once

// For components that find their own collaborators. Each of these leaves a reference alone that the scene has set,
// and leaves it empty when there is no component of its type.

#include "game.h"

namespace game {

template <class... T>
void fillFrom(Ref<SceneObject> object, Ref<T>&... references) {
    ((references = references ? references : object->get<T>()), ...);
}

/// From `object` or anything below it, hidden or not.
template <class... T>
void fillFromTree(Ref<SceneObject> object, Ref<T>&... references) {
    ((references = references ? references : object->getInChildren<T>(Search::includeHidden)), ...);
}

/// For the scene's managers, to which a template cannot refer.
template <class... T>
void fillFromScene(Ref<T>&... references) {
    ((references = references ? references : findComponent<T>()), ...);
}

} // namespace game
