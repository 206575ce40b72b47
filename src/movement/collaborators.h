#pragma once

#include "game.h"

namespace game {

/// Points each reference that was left empty at the component of its type on `object`, if there is one.
template <class... T>
void fillFrom(Ref<SceneObject> object, Ref<T>&... references) {
    ((references = references ? references : object->get<T>()), ...);
}

} // namespace game
