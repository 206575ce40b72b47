// Loading a save: its place goes to the next scene through the preferences, where the scene manager reads it back
// before that scene's first frame.

#include "foundation/scene/game_manager.h"
#include "platform/storage/preferences.h"

namespace game {

namespace {

void storeVector(const std::string& key, float x, float y, float z) {
    Preferences::setFloat(key + "X", x);
    Preferences::setFloat(key + "Y", y);
    Preferences::setFloat(key + "Z", z);
}

} // namespace

bool gameManager::getStoredPreferencesInfo(const saveStationInfo& save) {
    // A save that names no scene of the project (none at all, or one of another build) would load a wrong scene with
    // a pending load at its origin.
    if (save.saveStationScene < 0 || save.saveStationScene >= Scenes::count()) {
        logWarning(fmt::format("Save {} names scene {}, which this game does not have; it is not loaded",
                               save.saveNumber, save.saveStationScene));
        return false;
    }
    Preferences::setInt("loadingGame", 1);
    Preferences::setInt("saveNumber", save.saveNumber);
    Preferences::setInt("currentSaveStationId", save.id);
    storeVector("saveStationPosition", save.saveStationPositionX, save.saveStationPositionY, save.saveStationPositionZ);
    storeVector("saveStationRotation", save.saveStationRotationX, save.saveStationRotationY, save.saveStationRotationZ);
    Preferences::setInt("usePlayerCameraOrientation", save.usePlayerCameraOrientation ? 1 : 0);
    storeVector("playerCameraRotation", save.playerCameraRotationX, save.playerCameraRotationY,
                save.playerCameraRotationZ);
    Preferences::setFloat("playerCameraPivotRotationX", save.playerCameraPivotRotationX);
    if (save.useRaycastToPlacePlayer) Preferences::setInt("useRaycastToPlacePlayer", 1);
    Scenes::load(save.saveStationScene);
    return true;
}

} // namespace game
