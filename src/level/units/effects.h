#pragma once

#include "game.h"

namespace game {

/// A template that code asks for by name: content/templates/resources/NAME.json.
inline Ref<SceneObject> loadNamedResource(const std::string& name) { return loadTemplate("resources/" + name); }

/// Puts an unrotated copy of a template there. With no template nothing happens.
inline Ref<SceneObject> showEffect(Ref<SceneObject> effect, Vec3 position) {
    return effect ? clone(effect, position, Quat::identity) : nullptr;
}

} // namespace game
