// The picture of a slot: what the station's camera sees, kept beside the save state file.

#include "inventory/stations/save_game_system.h"

#include "foundation/scene/game_manager.h"
#include "platform/render/camera.h"

namespace game {

bool saveGameSystem::saveCameraView(int saveNumber) {
    // A station in the world keeps its camera off but for this picture.
    if (isPhysicalSaveStation) photoCapturer->setEnabled(true);
    const Asset<Texture> picture = photoCapturer->capture(int(captureResolution.x), int(captureResolution.y));
    if (isPhysicalSaveStation) photoCapturer->setEnabled(false);
    return picture &&
           gameSystemManager->writeSaveFile(gameSystemManager->screenshotPath(saveNumber), picture->encodePng());
}

} // namespace game
