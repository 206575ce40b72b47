/*
 * Shared by chests and drops to turn a configured entry into pickups: how many, how much each
 * holds, which template, and the copy itself. Templates come from the caller's own copy of the
 * registry's kinds, which copyRegistry fills.
 */
#include "inventory/chests/pick_up_content.h"

#include "common/references.h"
#include "inventory/pickups/pick_up_object.h"

namespace game {

RECORD(pickUpContentEntry, FIELDS(name, (amount, "", 0), (quantity, "", 0), amountLimits, quantityLimits,
                                  (nameIndex, "", 0)));

namespace {

/// A real number from `limits.x` to `limits.y`, both ends included, cut toward zero.
int drawBetween(Vec2 limits) {
    constexpr float top = (1 << 24) - 1;
    const float share = static_cast<float>(Random().next() >> 8) / top;
    // With limits 1 to 4, a share of 0.5 gives 2.5 and so 2; the upper limit 4 comes only from a
    // share of exactly 1.
    return static_cast<int>(lerpUnclamped(limits.x, limits.y, share));
}

} // namespace

// Random content is drawn anew on each call, so a loop must store the count first rather than call
// this in its condition.
int pickUpContent::countOf(const pickUpContentEntry& entry, bool randomContent) {
    return randomContent ? drawBetween(entry.amountLimits) : entry.amount;
}

int pickUpContent::quantityOf(const pickUpContentEntry& entry, bool randomContent) {
    return randomContent ? drawBetween(entry.quantityLimits) : entry.quantity;
}

Ref<SceneObject> pickUpContent::templateOf(const List<pickUpManager::pickUpElementInfo>& kinds, int typeIndex,
                                           int nameIndex, Ref<SceneObject> owner) {
    // The kind is checked before its type list is read, so a bad index ends in the warning and a
    // null result.
    const bool known = kinds.hasIndex(typeIndex) && kinds[typeIndex].pickUpTypeList.hasIndex(nameIndex);
    Ref<SceneObject> found = known ? kinds[typeIndex].pickUpTypeList[nameIndex].pickUpObject : nullptr;
    if (!found)
        logWarning(fmt::format("{}: pickup {}/{} is not configured correctly in the pickup registry; it is skipped. "
                               "Fill its kind list again.", owner->path(), typeIndex, nameIndex));
    return found;
}

Ref<SceneObject> pickUpContent::createPickUp(Ref<SceneObject> pickUp, Vec3 position, Quat rotation, int quantity) {
    const Ref<SceneObject> copy = clone(pickUp, position, rotation);
    // A template without a pickUpObject is still copied, but the quantity is then not used.
    if (const auto offer = copy->get<pickUpObject>()) offer->amount = quantity;
    return copy;
}

void pickUpContent::copyRegistry(List<pickUpManager::pickUpElementInfo>& kinds, Ref<SceneObject> owner) {
    Ref<pickUpManager> registry;
    fillFromScene(registry);
    // Returning before the clear keeps the earlier copy when the scene has no registry.
    if (!registry) {
        logWarning(owner->path() + ": there is no pickup registry in the scene to copy the kinds from.");
        return;
    }
    kinds.clear();
    kinds.addAll(registry->mainPickUpList);
}

} // namespace game
