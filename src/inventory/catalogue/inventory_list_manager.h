#pragma once

#include "inventory/catalogue/inventory_info.h"

namespace platform {
class Camera;
} // namespace platform

namespace game {

class inventoryBankManager;

/// The scene's catalogue of inventory object kinds, one per scene. Every look-up walks `inventoryList` from the front
/// and returns the first match; what it returns is the catalogue's own record, not a copy.
class inventoryListManager : public Component {
public:
    List<Shared<inventoryInfo>> inventoryList; ///< One record per kind, in the order that `elementIndex` counts.

    // The icon capture tool of the editor.
    std::string relativePathCaptures = "Assets/Korvane/Templates/Inventory/Captures";
    Ref<Camera> inventoryCamera;
    Ref<Transform> lookObjectsPosition;
    std::string relativePathRegularInventory = "Assets/Korvane/Templates/Inventory/Usable/Regular";
    std::string relativePathWeaponInventory = "Assets/Korvane/Templates/Inventory/Usable/Weapons";
    Ref<SceneObject> emtpyInventoryTemplate;

    Ref<inventoryBankManager> mainInventoryBankManager;

    // Look-ups.

    /// Letter case ignored; null when none.
    Shared<inventoryInfo> getInventoryInfoFromName(const std::string& objectName) const;
    /// A destroyed object finds nothing; null when none.
    Shared<inventoryInfo> getInventoryInfoFromInventorySceneObject(Ref<SceneObject> objectToFind) const;
    /// -1 when none.
    int getInventoryIndexFromInventorySceneObject(Ref<SceneObject> objectToFind) const;
    /// The drop template of the last entry of that kind; none when it has none.
    Ref<SceneObject> dropTemplateOf(Ref<SceneObject> kind) const;
    Ref<inventoryBankManager> getMainInventoryBankManager() const { return mainInventoryBankManager; }

    // Authoring calls of the editor; the game never makes them.

    void addNewInventoryObject();
    /// Sets the icon on the entry that is this very record.
    void setInventoryCaptureIcon(Shared<inventoryInfo> info, Asset<Texture> texture);
    /// Creates `relativePathCaptures` under the data folder when missing; the folder followed by "/".
    std::string getDataPath() const;
    void updateComponent() {}
};

} // namespace game
