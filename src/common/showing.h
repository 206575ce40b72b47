#pragma once

#include "game.h"

namespace game {

/// For an object that a scene may leave out.
void setActiveIfPresent(Ref<SceneObject> object, bool active);
/// For a list without gaps: an empty entry is a fault.
void setAllActive(const List<Ref<SceneObject>>& objects, bool active);

// Lists by number may have empty entries, which these skip.

void hideAll(const List<Ref<SceneObject>>& objects);
/// Hides all, then shows that entry, if the list has it.
void showOnly(const List<Ref<SceneObject>>& objects, int index);

} // namespace game
