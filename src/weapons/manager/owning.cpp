/*
 * Decides which weapons the character owns and what happens to the hands when that changes: by
 * picking, equipping, unequipping, dropping or dying. Ownership is a mark on the entries of
 * weaponsList; a dropped weapon is a clone thrown into the world, while the character's own object
 * stays and is hidden. A weapon that shares a sub-pocket with a new one has to leave before the
 * new one is enabled. After that anyWeaponAvailable is refreshed, setWeaponByElement moves the
 * current mark and rebuilds the cached references, and the drawing is done at once or left to the
 * frame step through changingWeapon.
 */
#include "weapons/manager/player_weapons_manager.h"

#include "camera/rig/player_camera.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/motor/player_controller.h"
#include "inventory/manager/inventory_manager.h"
#include "movement/ik/ik_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "powers/grab/launched_objects.h"
#include "weapons/arc/launch_trayectory.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/manager_log.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

using namespace weapons::manager;

// The list holds scene objects, so a weapon is looked up here by its object and not by its
// component or name.
RECORD(weaponListOnPocket, FIELDS(Name, weaponList));
RECORD(weaponPocket, FIELDS(Name, pocketTransform, weaponOnPocketList));

CONCERN(playerWeaponsManager,
        FIELDS(weaponPocketList, canDropWeapons, changeToNextWeaponWhenDrop, (dropWeaponForceThirdPerson, "", 0),
               (dropWeaponForceFirstPerson, "", 0), dropCurrentWeaponWhenDie, dropAllWeaponsWhenDie,
               drawWeaponWhenResurrect, dropWeaponsOnlyIfUsing, setWeaponWhenPicked, storePickedWeaponsOnInventory,
               notActivateWeaponsAtStart, drawWeaponWhenPicked, changeToNextWeaponWhenUnequipped,
               changeToNextWeaponWhenEquipped, mainCollider, ragdollManager, weaponsMessageWindow,
               cantDropCurrentWeaponMessage, cantPickWeaponMessage, cantPickAttachmentMessage,
               (weaponMessageDuration, "s", 0)),
        STATE(usingQuickDrawWeapon, IKWeaponToDrop, currentIKWeaponBeforeCheckPockets), CODE_ONLY(weaponMessageRoutine),
        METHODS(dropWeapon, dropWeaponByBebugButton, setDeadState, enableWeaponByName, setWeaponList, clearWeaponList,
                enableOrDisableWeaponsList, addPocket, addSubPocket, removeWeaponFromList, updateComponent,
                changeCurrentWeaponByName, showCantPickAttacmentMessage, setKillInOneShootToAllWeaponsState));

namespace {

// Works on a copy, so the caller's text is untouched. The lambda takes an unsigned char because
// std::tolower is undefined for the negative values that a plain char may hold.
std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Its hands let go of it at once: both goal weights and their targets at 0.
void releaseHands(Ref<IKWeaponSystem> weapon) {
    weapon->setHandsIKTargetValue(0, 0);
    weapon->setIKWeight(0, 0);
}

/// The list is set at every load, so a parent found by default is only noted: the warning is kept for a rig in
/// which none was found, where the weapon has nothing to hang from unless its own settings name a bone.
void reportWeaponParent(const std::string& weaponName, Ref<Transform> parentBone) {
    if (parentBone) {
        logChange("{} Assigned by default, change it in the player weapon system inspector", parentBone->name());
        return;
    }
    logChange("Warning: Assign weapon parent into PlayerWeaponSystem inspector of the weapon: {}", weaponName);
    logChange("Parent not assigned or assigned by using Human Bones configuration. Check it in the player weapon "
              "system inspector if there is any issue");
}

} // namespace

// Pockets: of the weapons listed in one sub-pocket, the character owns one at a time.

const weaponListOnPocket* playerWeaponsManager::findSubPocket(Ref<IKWeaponSystem> weapon) const {
    // Pockets are searched in order, and the first one with a match ends the search. The result
    // points into weaponPocketList, so it must not be kept across a change to the pockets.
    for (const weaponPocket& pocket : weaponPocketList) {
        const weaponListOnPocket* found = nullptr;
        for (const weaponListOnPocket& subPocket : pocket.weaponOnPocketList)
            if (subPocket.weaponList.any([&](Ref<SceneObject> listed) { return listed == weapon->object; }))
                found = &subPocket; // The last sub-pocket of the pocket counts.
        if (found) return found;
    }
    return nullptr;
}

// An owned weapon would turn up as its own mate. pickWeapon and equipWeapon therefore ask only for
// a weapon that is not owned yet. Listed objects without a weapon component are skipped.
List<Ref<IKWeaponSystem>> playerWeaponsManager::ownedPocketMates(Ref<IKWeaponSystem> weapon) const {
    List<Ref<IKWeaponSystem>> mates;
    if (const weaponListOnPocket* subPocket = findSubPocket(weapon))
        for (Ref<SceneObject> listed : subPocket->weaponList)
            if (Ref<IKWeaponSystem> mate = listed->get<IKWeaponSystem>(); mate && mate->isWeaponEnabled())
                mates.add(mate);
    return mates;
}

// Picking.

bool playerWeaponsManager::pickWeapon(const std::string& weaponName) {
    // Picking ignores case, unlike getIKWeaponSystem, which wants the exact name. The result is
    // true for a weapon already owned, and false for an unknown one or when its pocket cannot be
    // freed.
    const std::string wanted = lowerCase(weaponName);
    Ref<IKWeaponSystem> picked = weaponsList.find(
        [&](Ref<IKWeaponSystem> weapon) { return lowerCase(weapon->getWeaponSystemName()) == wanted; });
    if (!picked) return false;
    if (picked->isWeaponEnabled()) return true;

    // What is in hand is noted before the swap, because dropping a weapon can move the current
    // mark and clear the carry flags.
    const bool carrying = isUsingWeapons();
    Ref<IKWeaponSystem> previous = currentIKWeapon;
    bool swapped = false;
    bool previousSwappedOut = false;
    List<Ref<IKWeaponSystem>> mates = ownedPocketMates(picked);
    if (!mates.empty()) {
        // One mate is enough to remove as long as the rule of one owned weapon per sub-pocket
        // holds.
        IKWeaponToDrop = mates[0];
        // The refusal comes before the picked weapon is enabled, so a failed pick leaves ownership
        // as it was.
        if (!swapOutOfPocket(previous, carrying)) {
            showObjectMessage(Translation::of(IKWeaponToDrop->getWeaponSystemName()) + " " +
                                  Translation::of(cantPickWeaponMessage),
                              weaponMessageDuration, weaponsMessageWindow);
            return false;
        }
        swapped = true;
        previousSwappedOut = IKWeaponToDrop == previous;
    }

    // Asked after the swap and before the picked weapon is enabled, so it means other weapons. If
    // the mate just dropped was the only one, this is false; with a further weapon owned, it is
    // true.
    const bool hadWeapons = checkIfWeaponsAvailable();
    releaseHands(picked);
    picked->setWeaponEnabledState(true);
    if (isThirdPersonView) picked->enableOrDisableWeaponMesh(true);
    getCurrentWeaponRotation(picked);
    refreshAnyWeaponAvailable();

    if (setWeaponWhenPicked)
        takePickedWeapon(picked, previous, carrying, hadWeapons, swapped);
    else if (!(carrying && hadWeapons)) {
        // Nothing else is in hand, so the picked weapon becomes the current one without being
        // drawn.
        setWeaponByElement(picked);
    } else if (swapped && previousSwappedOut) {
        // The swap took the weapon that was in hand, and the picked one takes its place as current
        // but not drawn, so the carry flags fall. Had another weapon been in hand, it would stay
        // there and the picked one would just be owned.
        setWeaponByElement(picked);
        carryingWeaponInThirdPerson = carryingWeaponInFirstPerson = false;
    }
    return true;
}

// Three cases: the mate is in hand, it is current but put away, or it is neither. False means that
// the mate may not be dropped, and the pick is then refused.
bool playerWeaponsManager::swapOutOfPocket(Ref<IKWeaponSystem> previous, bool carrying) {
    if (IKWeaponToDrop->carrying) {
        // Dropping a carried weapon can choose the next one and move the mark with it, so the
        // weapon that was current is remembered and set again afterwards.
        currentIKWeaponBeforeCheckPockets = previous;
        if (!dropCurrentWeapon(IKWeaponToDrop, false, setWeaponWhenPicked)) return false;
        setWeaponByElement(currentIKWeaponBeforeCheckPockets);
        return true;
    }
    if (IKWeaponToDrop->isCurrentWeapon()) {
        if (!dropCurrentWeapon(IKWeaponToDrop, false, false)) return false;
        // The mate was the current weapon, so there is nothing to restore; its mark is cleared and
        // the pick decides what becomes current.
        IKWeaponToDrop->setCurrentWeaponState(false);
        return true;
    }
    currentIKWeaponBeforeCheckPockets = previous;
    if (!dropCurrentWeapon(IKWeaponToDrop, false, !carrying)) return false;
    setWeaponByElement(currentIKWeaponBeforeCheckPockets);
    return true;
}

// With the weapons mode off, the picked weapon only becomes current. With a weapon in hand, that
// one is put away and the picked one follows; with empty hands, it is drawn directly.
void playerWeaponsManager::takePickedWeapon(Ref<IKWeaponSystem> picked, Ref<IKWeaponSystem> previous, bool carrying,
                                            bool hadWeapons, bool swapped) {
    setWeaponByElement(picked);
    if (!weaponsModeActive) {
        setWeaponByElement(picked);
    } else if (carrying) {
        // The earlier weapon has to be handed over, since currentIKWeapon already names the picked
        // one.
        changeFromPreviousTo(previous, weaponsList.indexOf(picked));
    } else {
        if (hadWeapons) {
            picked->setCurrentWeaponState(true);
            if (!swapped) setWeaponByElement(picked);
        }
        drawOrKeepWeapon(true);
    }
}

/// Puts `previous` away and draws the weapon at `index`, at once in third person with quick draw.
void playerWeaponsManager::changeFromPreviousTo(Ref<IKWeaponSystem> previous, int index) {
    // The change has to start from the weapon in hand, so it is made current once more, which
    // refills the cached references. Then its mark falls, leaving the references on the old
    // weapon.
    if (previous) {
        setWeaponByElement(previous);
        previous->setCurrentWeaponState(false);
    }
    // Must follow setWeaponByElement, which writes the index of the earlier weapon into
    // choosedWeapon.
    choosedWeapon = index;
    keepingWeapon = false;
    // Quick draw finishes the change here. Otherwise the flag is raised, and onFrame moves the
    // change on through checkChangeStep.
    if (isThirdPersonView && useQuickDrawWeapon)
        quicChangeWeaponThirdPersonAction();
    else
        changingWeapon = true;
}

// With an inventory that stores weapons, the pick goes through it, so that it can take the object
// in first. That path needs playerInventoryManager to be set.
void playerWeaponsManager::enableWeaponByName(std::string weaponName) {
    if (storePickedWeaponsOnInventory)
        playerInventoryManager->tryToPickUpObjectByName(weaponName);
    else
        pickWeapon(weaponName);
}

// Equipping from the inventory.

Ref<IKWeaponSystem> playerWeaponsManager::equipWeapon(const std::string& weaponName, bool initiatingInventory,
                                                      bool equippingDualWeapon, const std::string& rightWeaponName,
                                                      const std::string& lefWeaponName) {
    // The view may have changed since the last frame check, or no frame may have run yet, and the
    // mesh and drawing branches below depend on it.
    checkTypeView();
    Ref<IKWeaponSystem> equipped = getIKWeaponSystem(weaponName);
    if (!equipped) return {};
    // A single weapon that is already owned is returned unchanged. A pair goes on, because its
    // weapons may well be owned and still have to be joined.
    if (equipped->isWeaponEnabled() && !equippingDualWeapon) return equipped;
    if (equippingDualWeapon)
        logChange("equip dual weapons: {} and {}", rightWeaponName, lefWeaponName);
    else
        logChange("equip single weapon: {}", weaponName);

    // Noted before a pocket mate is taken away, since disabling that mate changes both answers.
    const bool carrying = isUsingWeapons();
    Ref<IKWeaponSystem> previous = currentIKWeapon;
    bool removedCarriedDual = false;
    bool removedFromPocket = false;
    if (!equippingDualWeapon) {
        List<Ref<IKWeaponSystem>> mates = ownedPocketMates(equipped);
        if (!mates.empty()) {
            IKWeaponToDrop = mates[0];
            // The two results steer the drawing below: removedCarriedDual says that a pair in hand
            // has lost a half, removedFromPocket that some weapon made room.
            removedCarriedDual = unequipPocketMate(weaponName, previous);
            removedFromPocket = true;
        }
    }

    // As in pickWeapon, this asks about weapons other than the new one, so it must stand before
    // the enabling.
    const bool hadWeapons = checkIfWeaponsAvailable();
    releaseHands(equipped);
    equipped->setWeaponEnabledState(true);
    if (initiatingInventory) checkTypeView();
    if (isThirdPersonView && drawWeaponWhenPicked && !equipped->hideWeaponIfKeptInThirdPerson)
        equipped->enableOrDisableWeaponMesh(true);
    // In first person the mesh must not appear while the inventory is being set up, since the
    // weapon is not in hand.
    if (!isThirdPersonView && initiatingInventory) equipped->enableOrDisableWeaponMesh(false);
    getCurrentWeaponRotation(equipped);
    refreshAnyWeaponAvailable();

    // Nothing is drawn while the inventory starts or when neither setting asks for it. A weapon
    // already in hand then stays current, and otherwise the new weapon or pair becomes current.
    if (initiatingInventory || (!changeToNextWeaponWhenEquipped && !drawWeaponWhenPicked)) {
        if (carrying && hadWeapons) return equipped;
        if (equippingDualWeapon) {
            // The old pair has to be dissolved first, or its links would outlive the new pair.
            unlinkPair();
            takePair(rightWeaponName, lefWeaponName);
        } else
            setWeaponByElement(equipped);
        return equipped;
    }

    // When a carried pair has lost a half, the mark is left alone here, and changeSingleWeapon
    // below makes the change instead.
    if (!equippingDualWeapon && !removedCarriedDual) setWeaponByElement(equipped);
    if (!weaponsModeActive) {
        if (!equippingDualWeapon) setWeaponByElement(equipped);
        return equipped;
    }
    if (equippingDualWeapon) {
        // Set before changeDualWeapons runs. The earlier single weapon loses its mark unless it is
        // itself a half of the cached pair.
        equippingDualWeaponsFromInventoryMenu = true;
        if (previous && previous != currentRightIKWeapon && previous != currentLeftIkWeapon)
            previous->setCurrentWeaponState(false);
        changeDualWeapons(rightWeaponName, lefWeaponName);
    } else if (!carrying) {
        equipped->setCurrentWeaponState(true);
        if (hadWeapons && !removedFromPocket) setWeaponByElement(equipped);
        drawOrKeepWeapon(true);
    } else if (usingDualWeapon) {
        if (removedCarriedDual) {
            // The mate that made room belonged to the pair in hand, so its hands are freed and the
            // pair dissolved before a single weapon is chosen.
            releaseHands(IKWeaponToDrop);
            unlinkPair();
        }
        logChange("previously using dual weapons");
        // The change takes the route of a single weapon chosen by number key, which needs the flag
        // and the name in place before changeSingleWeapon is called.
        settingSingleWeaponFromNumberKeys = true;
        singleWeaponNameToChangeFromNumberkeys = weaponName;
        changeSingleWeapon(weaponName);
    } else {
        // Neither a pair nor empty hands, so the weapon in hand is put away before the new one
        // comes.
        changeFromPreviousTo(previous, weaponsList.indexOf(equipped));
    }
    return equipped;
}

/// Unequips the owned weapon that shares the equipped one's sub-pocket; whether it was half of the pair in hand.
bool playerWeaponsManager::unequipPocketMate(const std::string& equippedName, Ref<IKWeaponSystem> previous) {
    Ref<IKWeaponSystem> removed = IKWeaponToDrop;
    if (usingDualWeapon) {
        if (removed == currentRightIKWeapon || removed == currentLeftIkWeapon) {
            // disableCurrentWeapon works on currentIKWeapon and currentWeaponSystem, so the
            // removed half is put into both first.
            currentIKWeapon = removed;
            currentWeaponSystem = removed->getWeaponSystemManager();
            disableCurrentWeapon();
        }
    } else if (removed == previous) {
        disableCurrentWeapon();
    }
    // Disabling comes before the marks fall, because for a pair disableCurrentWeapon reads the
    // current marks of both halves.
    removed->setWeaponEnabledState(false);
    removed->setCurrentWeaponState(false);
    removed->enableOrDisableWeaponMesh(false);
    if (playerInventoryManager) playerInventoryManager->unEquipObjectByName(removed->getWeaponSystemName());
    logChange("{} is on the same pocket as {} so it will be unequipped", removed->object->name(), equippedName);
    if (!removed->isWeaponConfiguredAsDualWepaon()) return false;

    // Copied before the loop, which overwrites the link of both weapons with an empty name.
    const std::string linkedName = removed->getLinkedDualWeaponName();
    logChange("{} was configured as dual weapon with {}", removed->getWeaponSystemName(), linkedName);
    // Both ends of the link are cleared, or the partner would still count as half of a pair. The
    // partner stays owned, and a partner that is not in the list is skipped.
    for (Ref<IKWeaponSystem> weapon : {removed, getIKWeaponSystem(linkedName)}) {
        if (!weapon) continue;
        weapon->setWeaponConfiguredAsDualWepaonState(false, "");
        weapon->setUsingDualWeaponState(false);
    }
    if (storePickedWeaponsOnInventory) {
        // The partner now stands alone, so its existing inventory slot is updated and no second
        // one is added.
        playerInventoryManager->updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(linkedName);
        updateCurrentChoosedDualWeaponIndex();
    }
    const std::string objectName = removed->object->name();
    if (usingDualWeapon && (objectName == currentRighWeaponName || objectName == currentLeftWeaponName)) {
        logChange("carrying the weapon to remove {} as dual weapon", removed->getWeaponSystemName());
        return true;
    }
    return false;
}

void playerWeaponsManager::unequipWeapon(const std::string& weaponName, bool unequippingDualWeapon) {
    Ref<IKWeaponSystem> weapon = getIKWeaponSystem(weaponName);
    if (!weapon) return;
    // A weapon that is not owned needs no work on the hands, but the inventory is still told, so
    // that it does not go on showing the weapon as equipped.
    if (!weapon->isWeaponEnabled()) {
        if (playerInventoryManager) playerInventoryManager->unEquipObjectByName(weaponName);
        return;
    }
    if (unequippingDualWeapon)
        logChange("unequipping Dual Weapon: {} to leave equipped {}", weaponName, currentRighWeaponName);
    else
        logChange("unequipping single Weapon: {}", weaponName);

    // For a single weapon this says that it was current, drawn or not; disableCurrentWeapon itself
    // returns when nothing is in hand. For a pair, either half counts.
    bool wasInHand = false;
    if (usingDualWeapon) {
        wasInHand = weapon == currentRightIKWeapon || weapon == currentLeftIkWeapon;
        // As for a pocket mate, the weapon to put away has to be in these two references before
        // the call.
        currentIKWeapon = weapon;
        currentWeaponSystem = weapon->getWeaponSystemManager();
        disableCurrentWeapon();
    } else if (weapon == currentIKWeapon) {
        disableCurrentWeapon();
        wasInHand = true;
    }
    weapon->setWeaponEnabledState(false);
    weapon->setCurrentWeaponState(false);
    weapon->enableOrDisableWeaponMesh(false);
    if (playerInventoryManager) playerInventoryManager->unEquipObjectByName(weaponName);
    releaseHands(weapon);
    // Has to follow the removal of the enabled mark: the search for a next weapon and the exit for
    // an empty-handed character both depend on it.
    refreshAnyWeaponAvailable();

    if (!unequippingDualWeapon) {
        // The removed weapon is still in the list, so its key can serve as the starting point for
        // the search. The next weapon becomes current even when the settings do not draw it.
        if (wasInHand && anyWeaponAvailable && setNextWeaponAvailableToIndex(weaponsList.indexOf(weapon))) {
            weaponChanged();
            chooseDualWeaponIndex = currentIKWeapon->getWeaponSystemKeyNumber();
        }
        if (!anyWeaponAvailable) {
            if (playerInventoryManager) playerInventoryManager->disableCurrentlySelectedIcon();
            return;
        }
        // Past this line a weapon may be drawn; without the setting, the next one is current but
        // stays put away.
        if (!changeToNextWeaponWhenUnequipped) return;
    }
    if (!weaponsModeActive) return;
    if (unequippingDualWeapon) {
        if (wasInHand) {
            logChange("carrying current dual weapons to unequip {}", weaponName);
            // The links of the pair are undone before the remaining weapon is taken as a single
            // one.
            unlinkPair();
            changeSingleWeapon(currentRighWeaponName);
        } else {
            logChange("not carrying current dual weapons to unequip {}", weaponName);
            // The partner is found through the link of this weapon, so that link is cleared last.
            if (Ref<IKWeaponSystem> linked = getIKWeaponSystem(weapon->getLinkedDualWeaponName()))
                linked->setWeaponConfiguredAsDualWepaonState(false, "");
            weapon->setWeaponConfiguredAsDualWepaonState(false, "");
        }
    } else if (wasInHand && !currentIKWeapon->carrying) {
        drawOrKeepWeapon(true);
    }
}

// Dropping.

void playerWeaponsManager::dropWeapon() {
    // Needs a current weapon and the general permission to drop. A weapon that refuses by its own
    // canBeDropped is reported to the player in a message.
    if (!currentWeaponSystem || !canDropWeapons) return;
    const bool dropped = usingDualWeapon ? dropCurrentDualWeapon(currentIKWeapon, false, true)
                                         : dropCurrentWeapon(currentIKWeapon, false, true);
    if (!dropped)
        showObjectMessage(Translation::of(currentIKWeapon->getWeaponSystemName()) + " " +
                              Translation::of(cantDropCurrentWeaponMessage),
                          weaponMessageDuration, weaponsMessageWindow);
}

bool playerWeaponsManager::dropCurrentWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision,
                                             bool checkChangeToNextWeapon) {
    // The only refusal, and it comes before anything has changed, so callers can give up without
    // undoing.
    if (!weaponToDrop || !weaponToDrop->canBeDropped) return false;
    if (!cursorLocked) lockOrUnlockCursor(true);
    // The clone takes its pose from the weapon in hand, so it is thrown before the steps below
    // move that weapon out of the hands.
    launchWeaponRigidbodyWhenDropWeapon(weaponToDrop, ignoreRagdollCollision);
    // A weapon that is not in the hands only leaves the character: the view, the HUD and the state of the weapon
    // in hand stay as they are.
    if (!weaponToDrop->carrying) {
        weaponToDrop->enableOrDisableWeaponMesh(false);
        disown(weaponToDrop);
        refreshAnyWeaponAvailable();
        return true;
    }

    // Noted now because disableCurrentWeapon clears the aim flags.
    const bool aiming = isAimingWeapons();
    if (checkChangeToNextWeapon) {
        if (aiming) disableCurrentWeapon();
        if (!useQuickDrawWeapon) {
            // The dropped weapon is still owned here, so with two weapons one is left to change
            // to, and with a single one there is nothing to choose and its mark falls.
            if (moreThanOneWeaponAvailable())
                chooseNextWeapon(true, true);
            else
                weaponToDrop->setCurrentWeaponState(false);
        }
    } else if (aiming) {
        // Without a change to another weapon, disableCurrentWeapon does not run, so the narrowed
        // view has to be widened here.
        changeCameraFov(false);
    }
    takeDroppedWeaponOutOfHands(weaponToDrop, checkChangeToNextWeapon);
    disown(weaponToDrop);
    // Carry state, HUD, cursor and aim flags are cleared after the weapon has left the hands,
    // whichever view it was held in.
    currentWeaponSystem->setWeaponCarryState(false, false);
    enableOrDisableWeaponsHUD(false);
    enableOrDisableWeaponCursor(false);
    currentWeaponSystem->enableHUD(false);
    aimingInThirdPerson = aimingInFirstPerson = false;
    checkPlayerCanJumpWhenAimingState();
    // Must come after disown and before the test below, which would otherwise count the weapon
    // that has just gone.
    refreshAnyWeaponAvailable();

    // A character that cannot move takes no new weapon into its hands; the cached references are
    // just read again from the marks.
    if (!canMove)
        getCurrentWeapon();
    else if (checkChangeToNextWeapon && useQuickDrawWeapon) {
        // With quick draw the next weapon comes only now, when the dropped one is out of the hands
        // and no longer owned. Without quick draw it was chosen further up.
        if (anyWeaponAvailable)
            chooseNextWeapon(true, false);
        else
            weaponToDrop->setCurrentWeaponState(false);
    }
    return true;
}

// Takes the weapon away at once, without a put-away movement. When no next weapon is to follow,
// the carry flags and the body's weapon state stay set, and the caller settles them: pickWeapon,
// for one, clears the flags itself.
void playerWeaponsManager::takeDroppedWeaponOutOfHands(Ref<IKWeaponSystem> weapon, bool checkChangeToNextWeapon) {
    if (isThirdPersonView) {
        weapon->enableOrDisableWeaponMesh(false);
        if (checkChangeToNextWeapon) carryingWeaponInThirdPerson = false;
        weapon->quickKeepWeaponThirdPerson();
        if (checkChangeToNextWeapon) IKManager->quickKeepWeaponState();
    } else {
        if (checkChangeToNextWeapon) carryingWeaponInFirstPerson = false;
        weapon->quickKeepWeaponFirstPerson();
        weapon->enableOrDisableFirstPersonArms(false);
    }
    playerCameraManager->setOriginalRotationSpeed();
}

/// Not owned any more: the inventory loses one unit, and the weapon's object stays under the character, hidden.
void playerWeaponsManager::disown(Ref<IKWeaponSystem> weapon) {
    weapon->setWeaponEnabledState(false);
    // Just an inventory that stores the weapons keeps a count to reduce. Without one, the enabled
    // mark is the whole of ownership.
    if (storePickedWeaponsOnInventory && playerInventoryManager)
        playerInventoryManager->dropEquipByName(weapon->getWeaponSystemName(), 1);
    resetCurrentWeaponRotation(weapon);
}

void playerWeaponsManager::dropWeaponByBebugButton() {
    // Calls playerIsBusy itself, so the answer belongs to this moment and not to the last frame
    // check.
    if (canMove && weaponsModeActive && !playerIsBusy() && anyWeaponAvailable && hasCurrentWeapon() && isUsingWeapons())
        dropWeapon();
}

void playerWeaponsManager::launchWeaponRigidbodyWhenDropWeapon(Ref<IKWeaponSystem> weaponToDrop,
                                                               bool ignoreRagdollCollision) {
    Ref<Transform> held = weaponToDrop->weaponTransform;
    const Vec3 position = held->position();
    const Quat rotation = held->rotation();
    // The inventory has its own template for a weapon lying in the world; without stored weapons,
    // the weapon's plain model is used.
    Ref<SceneObject> copy = clone(storePickedWeaponsOnInventory ? weaponToDrop->inventoryWeaponTemplateObject
                                                                : weaponToDrop->weaponTemplateModel,
                                  position, rotation);
    Ref<Collider> collider = copy->getInChildren<Collider>();
    // The clone appears at the hands, close against the body, and would otherwise be pushed off by
    // the character's own collider.
    if (collider && mainCollider) collider->ignore(mainCollider);
    Ref<RigidBody> body = copy->get<RigidBody>();
    // Physics must not move the clone while it is being placed. It has to be released before the
    // push, since a kinematic body does not respond to forces.
    body->setKinematic(true);
    copy->setPose(position, rotation);
    body->setKinematic(false);
    body->addForce(dropForce(weaponToDrop, ignoreRagdollCollision));
    if (holdingDropButtonToIncreaseForce) copy->add<launchedObjects>()->setCurrentPlayer(object);
    // At death the ragdoll's bones surround the weapon, so the clone ignores each of them and
    // flies clear.
    if (ignoreRagdollCollision && ragdollManager && collider)
        for (Ref<Collider> bone : ragdollManager->getBodyColliderList())
            collider->ignore(bone);
}

/// Each rule replaces the one before it.
Vec3 playerWeaponsManager::dropForce(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision) const {
    // With a third-person force of 100 and a first-person force of 200, a plain drop pushes 100
    // along the character's forward or 200 along the camera's. A held button puts currentDropForce
    // in place of either.
    Vec3 force = object->forward() * dropWeaponForceThirdPerson;
    if (holdingDropButtonToIncreaseForce) force = object->forward() * currentDropForce;
    // At death, a push of length 1 away from the body.
    if (ignoreRagdollCollision) force = (weaponToDrop->weaponTransform->position() - object->position()).normalized();
    // First person replaces whatever was chosen above, the push at death included.
    if (!isThirdPersonView) {
        const Vec3 forward = playerCameraManager->mainCameraTransform->forward();
        force = forward * (holdingDropButtonToIncreaseForce ? currentDropForce : dropWeaponForceFirstPerson);
    }
    return force;
}

// Puts the weapon in currentIKWeapon away at once, and does nothing when no weapon is in hand. For
// a pair, the caller puts the half to remove into currentIKWeapon first and clears its mark
// afterwards, because the last lines use the marks of both halves to restore the carry flag.
void playerWeaponsManager::disableCurrentWeapon() {
    if (!isUsingWeapons()) return;
    // Aims end before the weapon is put away, while the aim flags still tell which view has to be
    // undone.
    stopAimAndCarryAtOnce({currentIKWeapon});
    if (carryingWeaponInThirdPerson) {
        carryingWeaponInThirdPerson = false;
        currentIKWeapon->quickKeepWeaponThirdPerson();
        // For a pair the body's hold is not reset, as the other hand still has its weapon.
        if (!usingDualWeapon) IKManager->quickKeepWeaponState();
        IKManager->setUsingWeaponsState(false);
        IKManager->setDisableWeaponsState(false);
    } else if (carryingWeaponInFirstPerson) {
        carryingWeaponInFirstPerson = false;
        currentIKWeapon->quickKeepWeaponFirstPerson();
        currentIKWeapon->enableOrDisableFirstPersonArms(false);
    }
    enableOrDisableWeaponsHUD(false);
    currentWeaponSystem->enableHUD(false);
    enableOrDisableWeaponCursor(false);
    playerCameraManager->setOriginalRotationSpeed();
    // The other weapon of a pair stays in hand.
    if (usingDualWeapon && currentRightIKWeapon->isCurrentWeapon() && currentLeftIkWeapon->isCurrentWeapon())
        (isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson) = true;
}

/// The first half of putting weapons away without a movement: aims and carry states end, the view widens again.
void playerWeaponsManager::stopAimAndCarryAtOnce(const List<Ref<IKWeaponSystem>>& weapons) {
    // A movement still running could go on placing the weapon after it has been put away, so it is
    // stopped first.
    for (Ref<IKWeaponSystem> weapon : weapons)
        weapon->stopWeaponMovement();
    if (aimingInThirdPerson) {
        activateOrDeactivateAimMode(false);
        IKManager->disableIKWeight();
    }
    if (aimingInFirstPerson) playerManager->enableOrDisableAiminig(false);
    changeCameraFov(false);
    for (Ref<IKWeaponSystem> weapon : weapons) {
        Ref<playerWeaponSystem> firing = weapon->getWeaponSystemManager();
        // Set ahead of the two state changes, so that it is already in force when they happen.
        firing->pauseDrawKeepWeaponSounds = true;
        firing->setWeaponAimState(false, false);
        firing->setWeaponCarryState(false, false);
    }
    // The flags fall last because the branches above read them, and the jump check after them
    // wants the new values.
    aimingInThirdPerson = aimingInFirstPerson = false;
    checkPlayerCanJumpWhenAimingState();
}

// Death.

void playerWeaponsManager::setDeadState(bool state) {
    // Death frees the screen from an open cursor mode and may drop weapons, as set. Coming back
    // restores the turn of the body for the current weapon, if the character still owns one.
    playerIsDead = state;
    if (state) {
        if (!cursorLocked) lockOrUnlockCursor(true);
        dropWeaponWhenPlayerDies();
    } else if (checkIfWeaponsAvailable() && currentIKWeapon) {
        getCurrentWeaponRotation(currentIKWeapon);
        extraRotation = 0;
    }
}

void playerWeaponsManager::dropWeaponWhenPlayerDies() {
    if (!(dropCurrentWeaponWhenDie || dropAllWeaponsWhenDie) || !weaponsModeActive) return;
    if (dropWeaponsOnlyIfUsing && !isUsingWeapons()) return;
    // Dropping all takes precedence when both settings are on. Weapons that may not be dropped are
    // refused by dropCurrentWeapon and stay owned.
    if (dropAllWeaponsWhenDie) {
        for (Ref<IKWeaponSystem> weapon : weaponsList)
            if (weapon->isWeaponEnabled()) dropCurrentWeapon(weapon, true, true);
    } else if (currentIKWeapon && currentIKWeapon->isWeaponEnabled()) {
        dropCurrentWeapon(currentIKWeapon, true, true);
    }
}

// Messages.

void playerWeaponsManager::showObjectMessage(const std::string& message, float messageDuration,
                                             Ref<SceneObject> messagePanel) {
    // One routine handle serves all messages, so a new one takes over from a message still on
    // show, and the earlier timer does not hide it too soon.
    restart(weaponMessageRoutine, showObjectMessageRoutine(message, messageDuration, messagePanel));
}

// The text is taken by value because the routine outlives the call: a reference could point to a
// string that is gone after the wait.
Sequence playerWeaponsManager::showObjectMessageRoutine(std::string message, float messageDuration,
                                                        Ref<SceneObject> messagePanel) {
    // Without a panel the message is dropped silently, and device names are not touched either.
    if (!messagePanel) co_return;
    if (usingDevicesManager) usingDevicesManager->checkDeviceName();
    messagePanel->setActive(true);
    if (Ref<Text> text = messagePanel->getInChildren<Text>()) text->setText(message);
    co_await seconds(messageDuration);
    messagePanel->setActive(false);
}

void playerWeaponsManager::showCantPickAttacmentMessage(std::string attachmentName) {
    showObjectMessage(Translation::of(attachmentName) + " " + Translation::of(cantPickAttachmentMessage),
                      weaponMessageDuration, weaponsMessageWindow);
}

// Ammunition and one-shot kills, asked by pickups.

bool playerWeaponsManager::checkIfWeaponCanBePicked(const std::string& weaponName) const {
    // True for a weapon the character could carry but does not own. Pockets are not considered, so
    // pickWeapon may still refuse.
    return weaponsList.any([&](Ref<IKWeaponSystem> weapon) {
        return !weapon->isWeaponEnabled() && weapon->getWeaponSystemName() == weaponName;
    });
}

Ref<IKWeaponSystem> playerWeaponsManager::ownedWeaponNamed(const std::string& weaponName) const {
    return weaponsList.find([&](Ref<IKWeaponSystem> weapon) {
        return weapon->isWeaponEnabled() && weapon->getWeaponSystemName() == weaponName;
    });
}

bool playerWeaponsManager::checkIfWeaponIsAvailable(const std::string& weaponName) const {
    return static_cast<bool>(ownedWeaponNamed(weaponName));
}

// False can also mean that the weapon is not owned, so it does not prove that ammunition is
// unlimited.
bool playerWeaponsManager::hasAmmoLimit(const std::string& weaponName) const {
    return weaponsList.any([&](Ref<IKWeaponSystem> weapon) {
        return weapon->isWeaponEnabled() && weapon->getWeaponSystemName() == weaponName &&
               weapon->getWeaponSystemManager()->weaponSettings.useAmmoLimit;
    });
}

bool playerWeaponsManager::hasMaximumAmmoAmount(const std::string& weaponName) const {
    return weaponsList.any([&](Ref<IKWeaponSystem> weapon) {
        return weapon->isWeaponEnabled() && weapon->getWeaponSystemName() == weaponName &&
               weapon->getWeaponSystemManager()->hasMaximumAmmoAmount();
    });
}

int playerWeaponsManager::getAmmoAmountToMaximumLimit(const std::string& weaponName) const {
    Ref<IKWeaponSystem> weapon = ownedWeaponNamed(weaponName);
    // The -1 stands for a weapon that is not owned, which keeps it apart from an amount of 0.
    return weapon ? weapon->getWeaponSystemManager()->ammoAmountToMaximumLimit() : -1;
}

// Finds the weapon by name whether it is owned or not, so ammunition can be added before the
// weapon itself is picked up. An unknown name is ignored.
void playerWeaponsManager::AddAmmo(int amount, const std::string& weaponName) {
    Ref<playerWeaponSystem> weapon = getWeaponSystemByName(weaponName);
    if (!weapon) return;
    weapon->getAmmo(amount);
    updateAmmo();
}

void playerWeaponsManager::addAmmoToCurrentWeapon(float amount) {
    // The fraction is cut off, not rounded: 7.9 gives 7.
    const int rounds = static_cast<int>(amount);
    if (usingDualWeapon) {
        // Both weapons of a pair get the full amount, so 10 adds 20 rounds in total.
        currentRightWeaponSystem->getAmmo(rounds);
        currentLeftWeaponSystem->getAmmo(rounds);
    } else if (currentWeaponSystem) {
        currentWeaponSystem->getAmmo(rounds);
    }
    updateAmmo();
}

void playerWeaponsManager::addAmmoForAllWeapons(float amount) {
    const int rounds = static_cast<int>(amount);
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        if (weapon->isWeaponEnabled()) weapon->getWeaponSystemManager()->getAmmo(rounds);
    updateAmmo();
}

// Covers weapons that are not owned as well, so one picked up later already has the setting.
void playerWeaponsManager::setKillInOneShootToAllWeaponsState(bool state) {
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        weapon->getWeaponSystemManager()->weaponSettings.killInOneShot = state;
}

// Look-ups by name.

Ref<playerWeaponSystem> playerWeaponsManager::getWeaponSystemByName(const std::string& weaponName) const {
    Ref<IKWeaponSystem> weapon = getIKWeaponSystem(weaponName);
    return weapon ? weapon->getWeaponSystemManager() : Ref<playerWeaponSystem>{};
}

// Exact match, the first in the list, owned or not. Callers have to handle the empty result for an
// unknown name.
Ref<IKWeaponSystem> playerWeaponsManager::getIKWeaponSystem(const std::string& weaponName) const {
    return weaponsList.find([&](Ref<IKWeaponSystem> weapon) { return weapon->getWeaponSystemName() == weaponName; });
}

int playerWeaponsManager::getWeaponIndexByName(const std::string& weaponName) const {
    return weaponsList.indexWhere(
        [&](Ref<IKWeaponSystem> weapon) { return weapon->getWeaponSystemName() == weaponName; });
}

int playerWeaponsManager::getNumberOfWeaponsAvailable() const {
    int owned = 0;
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        if (weapon->isWeaponEnabled()) ++owned;
    return owned;
}

// anyWeaponAvailable is a cached answer that gates the frame checks and the input, so this has to
// be called after a weapon's enabled mark changes.
void playerWeaponsManager::refreshAnyWeaponAvailable() { anyWeaponAvailable = checkIfWeaponsAvailable(); }

// Authoring calls.

void playerWeaponsManager::getAvailableWeaponListString() {
    avaliableWeaponList.clear();
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        if (weapon->isWeaponEnabled()) avaliableWeaponList.add(weapon->getWeaponSystemName());
    // The names have just been rebuilt, so an older index could point to another weapon or past
    // the end.
    weaponToStartIndex = 0;
}

void playerWeaponsManager::getWeaponListString() {
    avaliableWeaponList.clear();
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        avaliableWeaponList.add(weapon->getWeaponSystemName());
    weaponToStartIndex = 0;
}

void playerWeaponsManager::setWeaponList() {
    // The animator is expected on the first child. Without a child or an animator there, no parent
    // bone is found, and the report for each weapon says so.
    Ref<Animator> animator = object->children().empty() ? Ref<Animator>{} : object->children()[0]->get<Animator>();
    Ref<Transform> parentBone = weaponParentBone(animator);
    Ref<SceneObject> cameraObject = playerCameraManager ? playerCameraManager->object : Ref<SceneObject>{};
    weaponsList.clear();
    for (Ref<IKWeaponSystem> weapon : object->getAllInChildren<IKWeaponSystem>()) {
        // The weapon does not know its firing side until `setWeaponSystemManager` below: it is on the object that
        // the weapon moves.
        Ref<playerWeaponSystem> firing = weapon->weaponSceneObject->get<playerWeaponSystem>();
        // The character, the hands and the parent are handed over before the weapon and its firing
        // side look up their own components, so that they are in place when those steps run.
        weapon->player = object;
        firing->setCharacter(object, cameraObject);
        weapon->setHandTransform(rightHandTransform, leftHandTransform);
        firing->setWeaponParent(parentBone, animator);
        weapon->setWeaponSystemManager();
        reportWeaponParent(weapon->getWeaponSystemName(), parentBone);
        if (Ref<launchTrayectory> arc = weapon->object->getInChildren<launchTrayectory>()) {
            arc->character = object;
            arc->characterCamera = cameraController;
        }
        firing->getWeaponComponents();
        weaponsList.add(weapon);
    }
    // The list was filled anew, so the names offered for the start must follow it.
    getAvailableWeaponListString();
}

/// The chest; without one, the head's grandparent, one level higher when its parent is not the spine.
Ref<Transform> playerWeaponsManager::weaponParentBone(Ref<Animator> animator) const {
    // With the bones spine, A, neck, head, the grandparent of the head is A, its parent is the
    // spine, and A is used. With spine, A, B, neck, head, the grandparent is B, its parent A is
    // not the spine, and the search moves up to A.
    if (!animator) return {};
    if (Ref<Transform> chest = animator->bone(HumanBone::Chest)) return chest;
    Ref<Transform> head = animator->bone(HumanBone::Head);
    // A skeleton too shallow for a grandparent gives no bone instead of a wrong one.
    if (!head || !head->parent() || !head->parent()->parent()) return {};
    Ref<Transform> bone = head->parent()->parent();
    if (bone->parent() && bone->parent() != animator->bone(HumanBone::Spine)) bone = bone->parent();
    return bone;
}

void playerWeaponsManager::clearWeaponList() {
    weaponsList.clear();
    getAvailableWeaponListString();
}

void playerWeaponsManager::enableOrDisableWeaponsList(bool value) {
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        weapon->setWeaponEnabledState(value);
    // The names list owned weapons, so it has to be rebuilt once the enabled marks have changed.
    getAvailableWeaponListString();
}

void playerWeaponsManager::removeWeaponFromList(int index) {
    if (index < 0 || index >= weaponsList.size()) return;
    Ref<SceneObject> weaponObject = weaponsList[index]->object;
    for (weaponPocket& pocket : weaponPocketList)
        for (weaponListOnPocket& subPocket : pocket.weaponOnPocketList)
            if (subPocket.weaponList.remove(weaponObject)) {
                weaponsList.removeAt(index);
                return;
            }
}

void playerWeaponsManager::addPocket() { weaponPocketList.add({.Name = "New Pocket"}); }

void playerWeaponsManager::addSubPocket(int index) {
    if (index < 0 || index >= weaponPocketList.size()) return;
    weaponPocketList[index].weaponOnPocketList.add({.Name = "New Subpocket"});
}

// Which weapon is current.

void playerWeaponsManager::setWeaponByElement(Ref<IKWeaponSystem> weaponToConfigure) {
    // Leaves one marked weapon at most and does not ask whether it is owned. For a weapon that is
    // not in the list, every mark falls and choosedWeapon keeps its value.
    for (int index = 0; index < weaponsList.size(); ++index) {
        const bool chosen = weaponsList[index] == weaponToConfigure;
        weaponsList[index]->setCurrentWeaponState(chosen);
        if (chosen) choosedWeapon = index;
    }
    // The marks alone change nothing for the rest of the class, which works from the cached
    // references; with a pair these are still found by name.
    getCurrentWeapon();
}

// Goes by the order of the list and not by key, unlike setFirstWeaponWithLowerKeyNumber. It does
// not refresh the cached references.
void playerWeaponsManager::setFirstWeaponAvailable() {
    bool found = false;
    for (int index = 0; index < weaponsList.size(); ++index) {
        const bool chosen = !found && weaponsList[index]->isWeaponEnabled();
        weaponsList[index]->setCurrentWeaponState(chosen);
        if (chosen) {
            choosedWeapon = index;
            found = true;
        }
    }
}

// Steps from the key of the given weapon through the following ones until an owned weapon answers;
// keys without one are passed over. Other marks are left alone, so the caller has to clear the old
// one, as unequipWeapon does.
bool playerWeaponsManager::setNextWeaponAvailableToIndex(int currentIndex) {
    if (currentIndex < 0 || currentIndex >= weaponsList.size()) return false;
    int key = weaponsList[currentIndex]->getWeaponSystemKeyNumber();
    // The bound ends the search when no owned weapon answers to any key tried.
    for (int tried = 0; tried < 100; ++tried) {
        key = nextKey(key, 1);
        const int found = weaponsList.indexWhere([&](Ref<IKWeaponSystem> weapon) {
            return weapon->isWeaponEnabled() && weapon->getWeaponSystemKeyNumber() == key;
        });
        if (found < 0) continue;
        weaponsList[found]->setCurrentWeaponState(true);
        choosedWeapon = found;
        return true;
    }
    return false;
}

// Acts on choosedWeapon, which must already name the new weapon.
void playerWeaponsManager::checkIfChangeWeapon(bool isDroppingWeapon) {
    usingQuickDrawWeapon = false;
    Ref<IKWeaponSystem> chosen = weaponsList[choosedWeapon];
    const int key = chosen->getWeaponSystemKeyNumber();
    // The chosen weapon only becomes current when the character cannot move, when nothing is in
    // hand, or when a drop is not set to bring the next one. A drop that is set to do so draws
    // even though the hands may already be empty.
    const bool onlyMakeCurrent = !canMove || (!isUsingWeapons() && !(isDroppingWeapon && changeToNextWeaponWhenDrop)) ||
                                 (isDroppingWeapon && !changeToNextWeaponWhenDrop);
    if (onlyMakeCurrent) {
        checkShowWeaponSlotsParentWhenWeaponSelected(key);
        weaponChanged();
    } else if (chosen->isWeaponConfiguredAsDualWepaon()) {
        // A weapon linked to another cannot come alone, so it takes the route that knows about
        // pairs.
        checkWeaponToChangeByIndex(chosen, key, key, choosedWeapon);
    } else {
        checkShowWeaponSlotsParentWhenWeaponSelected(key);
        if (isThirdPersonView && useQuickDrawWeapon) {
            usingQuickDrawWeapon = true;
            quicChangeWeaponThirdPersonAction();
        } else {
            changingWeapon = true;
        }
    }
}

void playerWeaponsManager::selectWeaponByName(const std::string& weaponName, bool drawSelectedWeapon) {
    // A selection during a movement or an unfinished change is ignored, not queued, since it would
    // alter choosedWeapon under the running change.
    if (currentWeaponIsMoving() || changingWeapon || keepingWeapon) return;
    for (int index = 0; index < weaponsList.size(); ++index) {
        Ref<IKWeaponSystem> weapon = weaponsList[index];
        if (!weapon->isWeaponEnabled() || weapon->getWeaponSystemName() != weaponName) continue;
        if (index == choosedWeapon && !drawSelectedWeapon) continue;
        // The weapon asked for is already in hand, so there is nothing to change or draw.
        if (index == choosedWeapon && isUsingWeapons()) return;
        choosedWeapon = index;
        if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);
    }
    if (isUsingWeapons()) {
        if (isThirdPersonView && useQuickDrawWeapon)
            quicChangeWeaponThirdPersonAction();
        else
            changingWeapon = true;
    } else if (drawSelectedWeapon) {
        if (weaponsModeActive) {
            // The references have to move to the chosen weapon first, because the draw acts on the
            // current one.
            weaponChanged();
            drawOrKeepWeaponInput();
        }
    } else {
        weaponChanged();
    }
}

// The search goes on after a match and does not ask about ownership here. The weapon's own key
// stands in for a pressed one, so the change follows the same path as a number key.
void playerWeaponsManager::changeCurrentWeaponByName(std::string weaponName) {
    for (int index = 0; index < weaponsList.size(); ++index) {
        Ref<IKWeaponSystem> weapon = weaponsList[index];
        if (weapon->getWeaponSystemName() != weaponName) continue;
        const int key = weapon->getWeaponSystemKeyNumber();
        checkWeaponToChangeByIndex(weapon, key, key, index);
    }
}

} // namespace game
