#pragma once

#include "game.h"

namespace game {

class pickUpsScreenInfo;

/// What a pickup looks for on its finder and on itself.
namespace pickUpFinder {

/// The object under which a player character's managers live: its HUD and its inventory. None for other characters.
Ref<SceneObject> managersOf(Ref<SceneObject> character);

/// On the character itself, else among its managers.
template <class T>
Ref<T> onCharacter(Ref<SceneObject> character) {
    if (const Ref<T> own = character->get<T>()) return own;
    const Ref<SceneObject> managers = managersOf(character);
    return managers ? managers->getInChildren<T>(Search::includeHidden) : nullptr;
}

/// The pickup's solid collider: the first one, on it or below it, that is not a trigger.
Ref<Collider> solidColliderOf(Ref<SceneObject> pickUp);
/// From now on the finder's collider passes through the pickup's solid one.
void ignoreContacts(Ref<Collider> finderCollider, Ref<SceneObject> pickUp);

} // namespace pickUpFinder

} // namespace game
