/*
 * Runs a storage box as a toggle: each activation flips one open flag, then plays the animation
 * and sound, tells the player's controller, and passes the flag to the player's inventory manager,
 * which opens or closes the menu. Opening waits for a delay before that last step; closing does
 * not. The player must be set before the first activation, because the sequence works through
 * components taken from that player. The list and icon helpers stand apart from this sequence and
 * work on whatever records they are given.
 */
#include "inventory/bank/inventory_bank_system.h"

#include "common/references.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/krv_utils.h"
#include "foundation/motor/player_controller.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/manager/inventory_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

COMPONENT(inventoryBankSystem,
          FIELDS((openBankDelay, "s", 0), animationName, openSound, closeSound, inventoryListManagerList,
                 useInventoryFromThisBank, attachToTransformActive, transformToAttach, localOffset),
          STATE(usingInventoryBank, bankInventoryList, currentPlayer, playerControllerManager, playerInventoryManager,
                usingDevicesManager, mainInventoryListManager, firstAnimationPlay, inventoryManagerListString),
          METHODS(setCurrentPlayer, activateInventoryBank, setUsingInventoryBankState, getInventoryListManagerList,
                  addNewInventoryObjectToInventoryListManagerList, updateComponent));

List<Shared<inventoryInfo>> buildBankList(Ref<inventoryListManager> catalogue,
                                          const List<inventoryListElement>& elements) {
    // Left-out elements close the gap, so positions here need not match those in `elements`. With
    // a catalogue of three kinds, element indices 0, 9 and 2 give two entries, and the last
    // element lands at position 1.
    List<Shared<inventoryInfo>> entries;
    for (const inventoryListElement& element : elements) {
        if (!catalogue || !catalogue->inventoryList.hasIndex(element.elementIndex)) {
            logWarning(fmt::format("\"{}\" names entry {} of the catalogue, which has no such entry; it is left out",
                                   element.name, element.elementIndex));
            continue;
        }
        const Shared<inventoryInfo> kind = catalogue->inventoryList[element.elementIndex];
        // The entry needs its own record: amounts in a bank change as objects move, and writing
        // them to `kind` would change the catalogue for everyone.
        Shared<inventoryInfo> entry = copyOf(kind);
        entry->Name = kind->Name;
        entry->amount = element.amount;
        entries.add(entry);
    }
    return entries;
}

void showOnIcon(Ref<inventoryMenuIconElement> icon, const inventoryInfo& entry) {
    icon->iconName->setText(Translation::of(entry.Name));
    icon->amount->setText(std::to_string(entry.amount));
    // Both the identity object and a texture are needed. A kind without a texture still shows its
    // name and amount, only with the picture hidden.
    const bool hasIcon = entry.inventorySceneObject && entry.icon;
    icon->icon->setTexture(hasIcon ? entry.icon : nullptr);
    icon->icon->object->setActive(hasIcon);
}

void inventoryBankSystem::onStart() {
    boxAnimation = object->get<ClipPlayer>();
    mainAudioSource = object->get<SoundSource>();
    fillFromScene(mainInventoryListManager);
    // The catalogue has to be looked up first, since without one `buildBankList` leaves out each
    // element.
    bankInventoryList = buildBankList(mainInventoryListManager, inventoryListManagerList);
    if (attachToTransformActive && transformToAttach) {
        // Parent first, then position: the offset is meant relative to the new parent.
        object->setParent(transformToAttach);
        object->setLocalPosition(localOffset);
    }
}

void inventoryBankSystem::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    // `openOrClose` copes with a missing `usingDevicesManager` by skipping its presence check, but
    // it uses the other two components unconditionally.
    playerInventoryManager = player->get<inventoryManager>();
    playerControllerManager = player->get<playerController>();
    usingDevicesManager = player->get<usingDevicesSystem>();
}

void inventoryBankSystem::activateInventoryBank() { restart(openOrCloseSequence, openOrClose()); }

Sequence inventoryBankSystem::openOrClose() {
    usingInventoryBank = !usingInventoryBank;
    playAnimation(usingInventoryBank);
    playSound(usingInventoryBank);
    playerControllerManager->setUsingDeviceState(usingInventoryBank);
    // With a delay of 0.5 the animation and sound start at once and the menu follows half a second
    // later.
    if (usingInventoryBank) co_await seconds(openBankDelay);
    // The flag is read again because it can change during the wait, for instance through
    // `setUsingInventoryBankState`.
    if (usingInventoryBank) {
        // The menu call below carries only the flag, so the manager must already know which box it
        // is for.
        playerInventoryManager->setCurrentInventoryBankSystem(object);
        // The player walked away while the box opened: it closes again, and the menu never opens.
        if (usingDevicesManager && !usingDevicesManager->existInDeviceList(object)) {
            // The flag is still true here, so this activation flips it to false and runs the
            // closing path: reversed animation, closing sound, controller released. Returning
            // leaves the menu call to that new run.
            activateInventoryBank();
            co_return;
        }
    }
    playerInventoryManager->openOrCloseInventoryBankMenu(usingInventoryBank);
}

void inventoryBankSystem::playAnimation(bool playForward) {
    // Animation and sound source are both optional; a box without them still opens its menu.
    if (!boxAnimation) return;
    // A running animation turns back where it is.
    if (!boxAnimation->isPlaying(animationName)) boxAnimation->setNormalizedTime(animationName, playForward ? 0 : 1);
    // The sign of the speed gives the direction: opening runs from 0 up to 1, closing from 1 down
    // to 0. A box closed when 0.3 of the way open goes back from 0.3 instead of jumping to 1.
    boxAnimation->setSpeed(animationName, playForward ? 1 : -1);
    if (firstAnimationPlay) {
        boxAnimation->play(animationName);
        firstAnimationPlay = false;
    } else {
        boxAnimation->crossFade(animationName);
    }
}

void inventoryBankSystem::playSound(bool state) {
    if (!mainAudioSource) return;
    KRV_Utils::checkAudioSourcePitch(mainAudioSource);
    mainAudioSource->playOnce(state ? openSound : closeSound);
}

// Icons of a list.

void inventoryBankSystem::createInventoryIcons(List<Shared<inventoryInfo>>& records, Ref<SceneObject> slotTemplate,
                                               Ref<Transform> parent, List<Ref<inventoryMenuIconElement>>& icons) {
    // Old widgets go before new ones are made, because `createInventoryIcon` overwrites `button`,
    // the only handle used here to find them. `icons` is only appended to, so pass it in empty to
    // keep its indices in step with the records.
    for (Shared<inventoryInfo> record : records)
        if (record->button) destroy(record->button->object);
    for (int index = 0; index < records.size(); ++index)
        createInventoryIcon(records[index], index, slotTemplate, parent, icons);
}

void inventoryBankSystem::createInventoryIcon(Shared<inventoryInfo> record, int index, Ref<SceneObject> slotTemplate,
                                              Ref<Transform> parent, List<Ref<inventoryMenuIconElement>>& icons) {
    const Ref<SceneObject> copy = clone(slotTemplate, Vec3::zero, Quat::identity);
    copy->setActive(true);
    copy->setParent(parent);
    // Scale and position are set after parenting so that they are relative to the list's content
    // object.
    copy->setLocalScale(Vec3::one);
    copy->setLocalPosition(Vec3::zero);
    const Ref<inventoryMenuIconElement> icon = copy->get<inventoryMenuIconElement>();
    showOnIcon(icon, *record);
    if (icon->pressedIcon) icon->pressedIcon->setActive(false);
    // Names count from 1, so the record at index 0 gets "Inventory Object-1".
    copy->setName(fmt::format("Inventory Object-{}", index + 1));
    record->button = icon->button;
    record->menuIconElement = icon;
    icons.add(icon);
}

void inventoryBankSystem::updateFullInventorySlots(List<Shared<inventoryInfo>>& records,
                                                   List<Ref<inventoryMenuIconElement>>& icons) {
    // Pairs records and icons by position, so there must be at least as many icons as records.
    // After the second of three records is removed, the former third takes over icon 1, while icon
    // 2 is left as it was.
    for (int index = 0; index < records.size(); ++index) {
        const Ref<inventoryMenuIconElement> icon = icons[index];
        records[index]->button = icon->button;
        records[index]->menuIconElement = icon;
        showOnIcon(icon, *records[index]);
    }
}

// Authoring.

void inventoryBankSystem::getInventoryListManagerList() {
    fillFromScene(mainInventoryListManager);
    inventoryManagerListString.clear();
    // Keeps the catalogue's order, so a name's position in this list is the `elementIndex` to
    // enter for it.
    for (Shared<inventoryInfo> kind : mainInventoryListManager->inventoryList)
        inventoryManagerListString.add(kind->Name);
}

void inventoryBankSystem::addNewInventoryObjectToInventoryListManagerList() {
    // `elementIndex` and `amount` stay 0, so until they are edited the element stands for the
    // catalogue's first kind with no units.
    inventoryListManagerList.add({.name = "New Object", .addInventoryObject = true});
}

} // namespace game
