#pragma once

#include "inventory/pickups/pick_up_manager.h"

namespace game {

/// One template of a chest's or a drop's content, and how many of it to make.
struct pickUpContentEntry {
    std::string name;    ///< The template's, shown to authors.
    int amount = 0;      ///< How many pickups.
    int quantity = 0;    ///< The amount that each of them carries.
    Vec2 amountLimits;   ///< Lower and upper `amount` of random content.
    Vec2 quantityLimits; ///< The same for `quantity`.
    int nameIndex = 0;   ///< Within the kind's templates.
};

/// What chests and drops share: how many pickups an entry makes and with what amount, and where its template is.
namespace pickUpContent {

/// With random content, a real number between the limits, both included, cut toward zero.
int countOf(const pickUpContentEntry& entry, bool randomContent);
int quantityOf(const pickUpContentEntry& entry, bool randomContent);
/// The template of that kind and entry in a copied registry list; empty, with a warning naming `owner`, when either
/// index is outside it or the entry has no template.
Ref<SceneObject> templateOf(const List<pickUpManager::pickUpElementInfo>& kinds, int typeIndex, int nameIndex,
                            Ref<SceneObject> owner);
/// Makes a copy of `pickUp` carrying `quantity`.
Ref<SceneObject> createPickUp(Ref<SceneObject> pickUp, Vec3 position, Quat rotation, int quantity);
/// Refills `kinds` from the scene's registry: the authoring step of both.
void copyRegistry(List<pickUpManager::pickUpElementInfo>& kinds, Ref<SceneObject> owner);

} // namespace pickUpContent

} // namespace game
