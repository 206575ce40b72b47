/*
 * Decides what the weak-spot labels say about the object in the visor, and keeps the pool they
 * come from. setScannedObjectInfo picks one source, a character's health or a vehicle, and
 * addHealthWeakSpotList writes its spots into the first labels of the pool and hides the rest.
 * Filling a label does not show it: placeWeakSpotLabels does that on later frames, for labels
 * marked used whose spot is in view. The pool grows on demand and is never shrunk here, so labels
 * are reused from target to target.
 */
#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "hud/scanner/scan_element_info.h"
#include "hud/scanner/scanner_system.h"
#include "hud/screen_placement.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

namespace {

/// "Death" for a spot that kills at once, else the multiplier in its shortest form: x2, x1.5.
std::string labelText(float multiplier, bool killedWithOneShoot) {
    // A spot that kills at once shows no number, whatever its multiplier.
    if (killedWithOneShoot) return Translation::of("Death");
    return "x" + fmt::format("{}", multiplier);
}

// The object's own health comes first; a body part with a damage receiver leads to the health
// behind it. Empty when it has neither.
Ref<health> healthOf(const SceneObject& examined) {
    if (const Ref<health> own = examined.get<health>()) return own;
    const Ref<characterDamageReceiver> receiver = examined.get<characterDamageReceiver>();
    return receiver ? receiver->getHealthManager() : Ref<health>();
}

// Same order as healthOf: the object's own manager, then the one its damage receiver names, else
// empty.
Ref<vehicleHUDManager> vehicleOf(const SceneObject& examined) {
    if (const Ref<vehicleHUDManager> own = examined.get<vehicleHUDManager>()) return own;
    const Ref<vehicleDamageReceiver> receiver = examined.get<vehicleDamageReceiver>();
    return receiver ? receiver->getHUDManager() : Ref<vehicleHUDManager>();
}

} // namespace

/// A character with weak spots is labelled by them; otherwise a vehicle by its damage parts.
void scannerSystem::setScannedObjectInfo() {
    // The scanned object must carry a scanElementInfo, which castRay has checked before it calls
    // this.
    currentObjectToScan = scannedObject->get<scanElementInfo>();
    currentSceneObjectInScanner = currentObjectToScan->dataSceneObject;
    // The scan itself needs no more than currentObjectToScan, so it works with the weak-spot
    // scanner off.
    if (!useWeakSpotScanner || !currentSceneObjectInScanner) return;
    currentScannedObjectHealth = healthOf(*currentSceneObjectInScanner);
    if (!currentScannedObjectHealth || currentScannedObjectHealth->advancedSettings.weakSpots.empty()) {
        // Health without weak spots is dropped, as addHealthWeakSpotList would otherwise choose it
        // over the vehicle.
        currentScannedObjectHealth = {};
        currentScannedVehicle = vehicleOf(*currentSceneObjectInScanner);
        if (!currentScannedVehicle || currentScannedVehicle->advancedSettings.damageReceiverList.empty()) {
            currentScannedVehicle = {};
            return;
        }
    }
    addHealthWeakSpotList();
}

void scannerSystem::addHealthWeakSpotList() {
    healthInfoParent->setActive(true);
    // Counts the labels filled, from 0 without gaps. With three spots and a pool of five, labels 0
    // to 2 are filled and hideLabelsFrom(3) hides the other two.
    int count = 0;
    if (currentScannedObjectHealth) {
        for (const Shared<health::weakSpot>& spot : currentScannedObjectHealth->advancedSettings.weakSpots)
            fillLabel(count++, spot->spotTransform, spot->damageMultiplier, spot->killedWithOneShoot);
        objectScannedHealthNameText->setText(Translation::of(currentScannedObjectHealth->getCharacterName()));
        // The amount is read once, when the target is taken, and does not follow later damage
        // here.
        objectScannedHealthAmountText->setText(fmt::format("{}", currentScannedObjectHealth->getCurrentHealthAmount()));
    } else if (currentScannedVehicle) {
        for (const auto& part : currentScannedVehicle->advancedSettings.damageReceiverList)
            fillLabel(count++, part->spotTransform, part->damageMultiplier, part->killedWithOneShoot);
        objectScannedHealthNameText->setText(Translation::of(currentScannedVehicle->getVehicleName()));
        objectScannedHealthAmountText->setText(fmt::format("{}", currentScannedVehicle->getCurrentHealthAmount()));
    }
    hideLabelsFrom(count);
}

healthElementInfo& scannerSystem::labelAt(int index) {
    // Adds as many clones as it takes to reach the index. The reference returned points into the
    // list, so finish with it before asking for another label, which may grow the list.
    while (healtWeakSpotList.size() <= index) {
        const Ref<SceneObject> label = clone(healthElement, healthElement->position(), healthElement->rotation());
        label->setParent(healthInfoParent);
        // Set after the parent, so that scale and position are relative to healthInfoParent.
        label->setLocalScale(Vec3::one);
        label->setLocalPosition(Vec3::zero);
        // The template must carry a weakSpotInfo: its elementInfo is what the pool holds, and it
        // is read without a check.
        healtWeakSpotList.add(label->get<weakSpotInfo>()->elementInfo);
    }
    return healtWeakSpotList[index];
}

void scannerSystem::fillLabel(int index, Ref<Transform> target, float multiplier, bool killedWithOneShoot) {
    healthElementInfo& label = labelAt(index);
    label.target = target;
    label.healthSpot->setText(labelText(multiplier, killedWithOneShoot));
    label.used = true;
}

void scannerSystem::hideLabelsFrom(int index) {
    for (int each = index; each < healtWeakSpotList.size(); ++each) {
        healtWeakSpotList[each].healthElementSceneObject->setActive(false);
        // Hiding alone would not last: placeWeakSpotLabels shows a label again while it is marked
        // used and its spot is in view.
        healtWeakSpotList[each].used = false;
    }
}

// The labels stay in the pool, ready for the next target.
void scannerSystem::disableHealtWeakSpotList() {
    hideLabelsFrom(0);
    healthInfoParent->setActive(false);
}

/// Labels sit right on their spots, and hide while a spot is out of view.
void scannerSystem::placeWeakSpotLabels() {
    for (healthElementInfo& label : healtWeakSpotList) {
        if (!label.used || !label.target) continue;
        // Leaves the spot's projection in screenPoint, which placeOnHud reads before the next
        // label overwrites it.
        const bool inView = project(label.target->position());
        label.healthElementSceneObject->setActive(inView);
        if (inView)
            placeOnHud(*label.healthElementRectTransform, screenPoint, usingScreenSpaceCamera, mainCanvasSizeDelta,
                       halfMainCanvasSizeDelta);
    }
}

} // namespace game
