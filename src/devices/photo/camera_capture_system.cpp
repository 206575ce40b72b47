#include "devices/photo/camera_capture_system.h"

#include "foundation/scene/game_manager.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"

namespace game {

RECORD(cameraCaptureSystem::captureButtonInfo, FIELDS(slotSceneObject, button, capture, fileName));

COMPONENT(cameraCaptureSystem,
          FIELDS(captureResolution, captureListScrollRect, scrollBar, captureSlotTemplate, expandedCaptureMenu,
                 expandedCaptureImage, expandButton, deleteButton, disableButtonsColor, originalColor),
          STATE(galleryOpened, useRelativePath, captureFolderName, captureFileName, currentSaveDataPath,
                checkSettingsInitialized, canDelete, canExpand, currentCaptureIndex, captureList,
                previousCaptureAmountInFolder),
          METHODS(openCaptureGallery, openOrCloseCapturesGallery, closeCaptureGallery, getSaveButtonSelected,
                  expandCapture, closeExpandCaptureMenu, deleteCapture, loadCaptures));

COMPONENT(captureSlot, FIELDS(captureInfo));

namespace {

constexpr std::string_view photoEnding = ".png";
/// The random part of a name has this many characters, or one more when need be.
constexpr int fewestGlyphs = 10;
constexpr int mostGlyphs = 19;

/// A folder or file name of our own: one plain name, which cannot lead out of the folder it is meant for.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

void cameraCaptureSystem::onStart() {
    captureSlotTemplate->setActive(false);
    changeButtonsColor(false, false);
    expandedCaptureMenu->setActive(false);
    if (const auto manager = findComponent<gameManager>()) {
        useRelativePath = manager->useRelativePath;
        captureFolderName = manager->getSaveCaptureFolder();
        captureFileName = manager->getSaveCaptureFileName();
    }
}

void cameraCaptureSystem::checkSettings() {
    if (checkSettingsInitialized) return;
    currentSaveDataPath = getDataPath();
    checkSettingsInitialized = true;
}

/// Photos are the player's own files: they always go to their folder under the data folder, whatever the scene
/// manager says of relative paths, and a folder name that would lead elsewhere is replaced by the default.
std::string cameraCaptureSystem::getDataPath() {
    if (!isPlainName(captureFolderName)) {
        logWarning(fmt::format("{}: photos need a plain folder name, not \"{}\"; they go to \"Captures\".",
                               object->path(), captureFolderName));
        captureFolderName = "Captures";
    }
    if (!isPlainName(captureFileName)) captureFileName = "Photo";
    const std::string folder = Files::dataFolder() + "/" + captureFolderName + "/";
    Files::makeFolder(folder);
    return folder;
}

void cameraCaptureSystem::takeCapture(Ref<Camera> camera) {
    checkSettings();
    const Asset<Texture> picture =
        camera->capture(static_cast<int>(captureResolution.x), static_cast<int>(captureResolution.y));
    if (!picture) return;
    Files::write(currentSaveDataPath + freeFileName(), picture->encodePng());
}

/// Drawn again until no photo has the name, so that none is overwritten.
std::string cameraCaptureSystem::freeFileName() const {
    for (;;) {
        std::string name = captureFileName + "_";
        const int count = Random().index(fewestGlyphs, mostGlyphs + 1);
        for (int character = 0; character < count; ++character)
            name += glyphs[Random().index(0, static_cast<int>(glyphs.size()))];
        name += photoEnding;
        if (!Files::exists(currentSaveDataPath + name)) return name;
    }
}

} // namespace game
