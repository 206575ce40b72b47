/*
 * Answers searches in the scene's catalogue, by name or by identity object, with a plain walk over
 * one list. Results are the catalogue's own records, so a caller that wants to change an amount
 * should copy the record first.
 */
#include "inventory/catalogue/inventory_list_manager.h"

#include "platform/storage/files.h"

#include <algorithm>

namespace game {

COMPONENT(inventoryListManager,
          FIELDS(inventoryList, relativePathCaptures, inventoryCamera, lookObjectsPosition,
                 relativePathRegularInventory, relativePathWeaponInventory, emtpyInventoryTemplate,
                 mainInventoryBankManager),
          METHODS(addNewInventoryObject, updateComponent));

namespace {

std::string lowered(std::string text) {
    // The cast to unsigned char is required: `std::tolower` is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace

Shared<inventoryInfo> inventoryListManager::getInventoryInfoFromName(const std::string& objectName) const {
    // Both sides are lowered, so "medkit" finds a kind named "MedKit".
    const std::string wanted = lowered(objectName);
    return inventoryList.find([&](const Shared<inventoryInfo>& kind) { return lowered(kind->Name) == wanted; });
}

Shared<inventoryInfo>
inventoryListManager::getInventoryInfoFromInventorySceneObject(Ref<SceneObject> objectToFind) const {
    const int index = getInventoryIndexFromInventorySceneObject(objectToFind);
    return index >= 0 ? inventoryList[index] : nullptr;
}

int inventoryListManager::getInventoryIndexFromInventorySceneObject(Ref<SceneObject> objectToFind) const {
    // A destroyed object is no kind: it must not match the empty identity of a catalogue entry left unset either.
    if (!objectToFind) return -1;
    return inventoryList.indexWhere(
        [&](const Shared<inventoryInfo>& kind) { return kind->inventorySceneObject == objectToFind; });
}

Ref<SceneObject> inventoryListManager::dropTemplateOf(Ref<SceneObject> kind) const {
    Ref<SceneObject> found;
    // No early exit, so the last match wins: if entries 2 and 5 share a kind, the template of 5 is
    // returned, even when it is empty and that of 2 is not.
    for (const Shared<inventoryInfo>& entry : inventoryList)
        if (kind && entry->inventorySceneObject == kind) found = entry->inventoryObjectTemplate;
    return found;
}

void inventoryListManager::addNewInventoryObject() { inventoryList.add(Shared<inventoryInfo>::make()); }

void inventoryListManager::setInventoryCaptureIcon(Shared<inventoryInfo> info, Asset<Texture> texture) {
    // Matches the record itself, not its kind, so passing a slot's copy changes nothing, and
    // copies made earlier keep their old icon.
    for (const Shared<inventoryInfo>& entry : inventoryList)
        if (entry == info) entry->icon = texture;
}

std::string inventoryListManager::getDataPath() const {
    // The folder is created under the data folder, but the returned path omits that prefix:
    // "Icons" gives "Icons/".
    const std::string folder = Files::dataFolder() + "/" + relativePathCaptures;
    if (!Files::exists(folder)) Files::makeFolder(folder);
    return relativePathCaptures + "/";
}

} // namespace game
