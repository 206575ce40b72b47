/*
 * Opens a chest with a clip, fills it with copies of the configured pickups and, if rachargeable,
 * closes it once they are gone. activateDevice starts the clip and calls createObjects, which
 * gathers the copies under the chest's first child and has layOut place them. onFrame watches that
 * child, and when it is empty starts waitTimeOpened, which plays the clip backward and ends in
 * offerAgain. The trigger methods remember the player at the chest for setLockedState and
 * offerAgain. onStart has to run first, since it finds the parts that the others rely on.
 */
#include "inventory/chests/chest_system.h"

#include "foundation/devices/using_devices_system.h"
#include "map/map_object_information.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"

namespace game {

RECORD(chestSystem::chestPickUpElementInfo, FIELDS(pickUpType, (typeIndex, "", 0), chestPickUpTypeList));
COMPONENT(chestSystem,
          FIELDS(chestPickUpList, randomContent, managerPickUpList, rachargeable, (timeOpenedAfterEmtpy, "s", 0),
                 (refilledTime, "s", 0), openAnimationName, placeWhereInstantiatePickUps, (placeOffset, "m"),
                 (space, "m"), (amount, "", 0), (pickUpScale, "", 0), isLocked, openWhenUnlocked, showGizmo, gizmoColor,
                 gizmoLabelColor, (gizmoRadius, "m", 0)),
          STATE(minAmount, maxAmount, numberOfObjects, objectsList, objectsParent, currentPlayer, usingDevicesManager,
                enter, opened, chestAnim, mainCollider, mapObjectInformationManager, manager),
          METHODS(activateDevice, unlockChest, setLockedState, createObjects, addNewObject, getManagerPickUpList,
                  updateComponent));

namespace {

/// Rows and pickups a row are whole numbers, halves rounded to even. A row needs room for one pickup at least.
int wholeCount(float count) { return static_cast<int>(std::nearbyint(count)); }

} // namespace

void chestSystem::onStart() {
    // The chest needs this first child, and it should hold nothing but pickups: onFrame takes the
    // chest as emptied only when the child has no children left.
    objectsParent = object->children()[0];
    chestAnim = object->get<ClipPlayer>();
    mainCollider = object->get<Collider>();
    if (isLocked) mainCollider->setEnabled(false);
    mapObjectInformationManager = object->get<mapObjectInformation>();
}

void chestSystem::activateDevice() {
    // Closing plays the same clip backward, so the second test also keeps a chest from being
    // opened while it is closing.
    if (opened || chestAnim->isPlaying(openAnimationName)) return;
    // waitTimeOpened leaves the clip's speed at -1, so it is set forward again before each
    // opening.
    chestAnim->setSpeed(openAnimationName, 1);
    chestAnim->play(openAnimationName);
    opened = true;
    createObjects();
}

void chestSystem::createObjects() {
    numberOfObjects = 0;
    for (const chestPickUpElementInfo& kind : chestPickUpList)
        for (const chestPickUpTypeElementInfo& entry : kind.chestPickUpTypeList) {
            const int count = pickUpContent::countOf(entry, randomContent);
            for (int made = 0; made < count; ++made) {
                // Drawn inside the loop, so with random content two pickups of one entry can carry
                // different quantities.
                const int quantity = pickUpContent::quantityOf(entry, randomContent);
                const auto pickUp = pickUpContent::templateOf(managerPickUpList, kind.typeIndex, entry.nameIndex, object);
                if (!pickUp) continue;
                const auto copy = pickUpContent::createPickUp(pickUp, object->position(), Quat::identity, quantity);
                copy->setLocalScale(Vec3::one * pickUpScale);
                addNewObject(copy);
            }
            numberOfObjects += count;
        }
    layOut();
    // The list only gathers what layOut has to place. The pickups stay on as children of
    // objectsParent, and a refill must not move earlier ones again.
    objectsList.clear();
}

// The pickup needs a first child with a SphereCollider.
void chestSystem::addNewObject(Ref<SceneObject> objectToAdd) {
    objectToAdd->setParent(objectsParent);
    // Chest pickups are taken by hand, not by walking into them.
    objectToAdd->children()[0]->get<SphereCollider>()->setEnabled(false);
    objectsList.add(objectToAdd);
}

Vec3 chestSystem::layoutStart() const {
    const Transform& place = *placeWhereInstantiatePickUps;
    return place.position() + place.right() * placeOffset.x + place.up() * placeOffset.y +
           place.forward() * placeOffset.z;
}

/// Rows run to the right, further rows go backward, and full layers stack upward.
void chestSystem::layOut() {
    const Transform& place = *placeWhereInstantiatePickUps;
    const Vec3 start = layoutStart();
    const int rowsPerLayer = wholeCount(amount.x);
    // At least 1, because layOut and its loop divide by it; an amount.y of 0.5 rounds to 0 and is
    // raised to 1.
    const int perRow = std::max(wholeCount(amount.y), 1);
    Vec3 next = start;
    int layer = 0;
    int row = 0;
    // Counting from 1 makes k % perRow zero at the last pickup of a row. With 2 rows of 3, pickups
    // 1 to 3 fill the first row and 4 to 6 the row behind it; after the sixth, row reaches 2, so
    // the seventh goes one layer up, right above the first.
    for (int k = 1; k <= objectsList.size(); ++k) {
        objectsList[k - 1]->setPosition(next);
        if (k % perRow != 0) {
            next += place.right() * space.x;
        } else {
            ++row;
            next = start + place.up() * space.y * layer - place.forward() * space.z * row;
        }
        if (row == rowsPerLayer) {
            ++layer;
            row = 0;
            next = start + place.up() * space.y * layer;
        }
    }
}

void chestSystem::onFrame() {
    if (opened && rachargeable && objectsParent->children().empty()) {
        restart(refill, waitTimeOpened());
        // Clearing this at once makes the condition fail on the next frame; otherwise the wait
        // would be restarted every frame and never end.
        opened = false;
    }
    if (showGizmo) drawLayout();
}

// Only closes the chest; new content is made by the next activateDevice. With timeOpenedAfterEmtpy
// 5, a clip of 2 seconds and refilledTime 10, closing starts 5 seconds after the chest was found
// empty and it is offered again after 17.
Sequence chestSystem::waitTimeOpened() {
    co_await seconds(timeOpenedAfterEmtpy);
    const float length = chestAnim->length(openAnimationName);
    chestAnim->setSpeed(openAnimationName, -1);
    // Played backward, the clip has to start from its end.
    chestAnim->setTime(openAnimationName, length);
    chestAnim->play(openAnimationName);
    co_await seconds(length + refilledTime);
    offerAgain();
}

void chestSystem::offerAgain() {
    object->setTag("device");
    // A player who stayed at the chest causes no new trigger entry, so the check is made here by
    // hand.
    if (enter && usingDevicesManager) usingDevicesManager->checkTriggerInfo(mainCollider, true);
}

void chestSystem::onTriggerEnter(Ref<Collider> other) {
    if (!other->object->hasTag("Player")) return;
    enter = true;
    // The first player to enter is kept until that same player leaves; a second one does not
    // replace it.
    if (currentPlayer) return;
    currentPlayer = other->object;
    usingDevicesManager = currentPlayer->get<usingDevicesSystem>();
}

void chestSystem::onTriggerExit(Ref<Collider> other) {
    if (!currentPlayer || other->object != currentPlayer) return;
    enter = false;
    // An open chest is no device until it has refilled.
    if (opened) object->setTag("Untagged");
    currentPlayer = nullptr;
    usingDevicesManager = nullptr;
}

// Unlocking either just turns the collider on or, with openWhenUnlocked, opens the chest: through
// the devices manager of a player standing at it, or else directly. The map component is optional.
void chestSystem::setLockedState(bool state) {
    isLocked = state;
    if (isLocked) {
        if (mapObjectInformationManager) mapObjectInformationManager->addMapObject("Locked Chest");
        mainCollider->setEnabled(false);
        return;
    }
    if (!openWhenUnlocked) {
        mainCollider->setEnabled(true);
    } else if (enter && usingDevicesManager) {
        usingDevicesManager->checkTriggerInfo(mainCollider, true);
        usingDevicesManager->inputActivateDevice();
    } else {
        activateDevice();
    }
    if (mapObjectInformationManager) mapObjectInformationManager->addMapObject("Chest");
}

void chestSystem::getManagerPickUpList() { pickUpContent::copyRegistry(managerPickUpList, object); }

/// The places of the layout: with random content the summed lower limits in blue, then the summed upper ones in red.
void chestSystem::drawLayout() {
    if (!placeWhereInstantiatePickUps) return;
    // Summed afresh on each call, since this runs every frame while showGizmo is set.
    minAmount = 0;
    maxAmount = 0;
    for (const chestPickUpElementInfo& kind : chestPickUpList)
        for (const chestPickUpTypeElementInfo& entry : kind.chestPickUpTypeList) {
            minAmount += randomContent ? static_cast<int>(entry.amountLimits.x) : entry.amount;
            // Fixed content has no upper limit to show, so all its places are blue. Random entries
            // with limits 1 to 2 and 2 to 4 give 3 blue places followed by 6 red ones.
            maxAmount += randomContent ? static_cast<int>(entry.amountLimits.y) : 0;
        }
    const Transform& place = *placeWhereInstantiatePickUps;
    const int perRow = std::max(wholeCount(amount.y), 1);
    const int rowsPerLayer = std::max(wholeCount(amount.x), 1);
    for (int k = 0; k < minAmount + maxAmount; ++k) {
        // Here k counts from 0. With 2 rows of 3, k = 7 gives layer 7 / 6 = 1, row 7 / 3 % 2 = 0
        // and column 7 % 3 = 1.
        const int layer = k / (perRow * rowsPerLayer);
        const int row = k / perRow % rowsPerLayer;
        const Vec3 at = layoutStart() + place.right() * space.x * static_cast<float>(k % perRow) +
                        place.up() * space.y * layer - place.forward() * space.z * row;
        DebugDraw::sphere(at, gizmoRadius, k < minAmount ? Color::blue : Color::red);
    }
}

} // namespace game
