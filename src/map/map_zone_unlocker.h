#pragma once

#include "game.h"

namespace game {

class mapCreator;
class mapTileBuilder;

/// Names parts of the level's map by building, floor and part, and reveals them at once: a map pickup calls it. Its
/// lists mirror the model's, index for index, and are made again by the authoring call whenever the model changes.
class mapZoneUnlocker : public Component {
public:
    struct mapPartInfo {
        std::string mapPartName;
        bool mapPartEnabled = false; ///< Revealed by the unlocking.
        Ref<mapTileBuilder> mapTileBuilderManager;
    };

    struct floorInfo {
        std::string Name;
        bool floorEnabled = false; ///< Off: none of the floor's parts is revealed, whatever is chosen.
        List<mapPartInfo> mapPartsList;
    };

    struct buildingInfo {
        std::string Name;
        List<floorInfo> buildingFloorsList;
    };

    List<buildingInfo> buildingList;
    float initialIndex = 0; ///< The first part of the range tool, rounded half to even.
    float finalIndex = 0;   ///< The part after its last, rounded the same way.
    Ref<mapCreator> mapCreatorManager; ///< Found in the scene when left empty.

    /// Reveals every chosen part of every enabled floor, and makes it the map's current part.
    void unlockMapZone();

    // Authoring calls.

    void enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex);
    void enableOrDisableMapPartsRange(bool state, int buildingIndex, int floorIndex);
    /// Mirrors the model's buildings, floors and parts, none chosen.
    void searchBuildingList();
    void clearAllBuildingList() { buildingList.clear(); }
    void updateComponent() {} ///< An editor's refresh; nothing to refresh here.

    void onStart() override;

private:
    static mapPartInfo partMirrorOf(Ref<mapTileBuilder> builder);
};

} // namespace game
