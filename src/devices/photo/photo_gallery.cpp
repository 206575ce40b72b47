// The gallery of photos: thumbnails of the PNG files in the photo folder, an enlarged view, and deletion.

#include "devices/photo/camera_capture_system.h"

#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace game {

namespace {

// For "a/b.png" this gives "b.png". Without a slash, rfind returns npos, and npos + 1 wraps to 0,
// so the whole text comes back.
std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

} // namespace

/// Only PNG files count: nothing else in the folder is shown, counted or deleted.
List<FileEntry> cameraCaptureSystem::photosInFolder() {
    // Must come first, because it fills in currentSaveDataPath and makes the folder on first use.
    checkSettings();
    return Files::listByAge(currentSaveDataPath, ".png");
}

/// The slots stay as they are while the number of photos has not changed.
void cameraCaptureSystem::loadCaptures() {
    const List<FileEntry> photos = photosInFolder();
    if (photos.size() == previousCaptureAmountInFolder) return;
    // Damaged files count here too, though they get no slot; otherwise one such file would force a
    // rebuild at each opening.
    previousCaptureAmountInFolder = photos.size();
    while (!captureList.empty())
        destroyCaptureSlot(0);
    for (const FileEntry& photo : photos) {
        const auto bytes = Files::read(photo.path);
        const Asset<Texture> picture = bytes ? Texture::decode(*bytes) : nullptr;
        // A damaged file is left out.
        if (!picture) continue;
        // The index is the number of slots so far, not the place in the folder list, so slot names
        // run on without gaps past a skipped file.
        addCaptureSlot(captureList.size(), fileNameOf(photo.path));
        captureList.last()->capture->setTexture(picture);
    }
    resetScroll();
}

void cameraCaptureSystem::resetScroll() {
    captureListScrollRect->setVerticalPosition(0.5f);
    scrollBar->setValue(1);
}

void cameraCaptureSystem::addCaptureSlot(int index, const std::string& fileName) {
    const Ref<SceneObject> slot =
        clone(captureSlotTemplate, captureSlotTemplate->position(), captureSlotTemplate->rotation(),
              captureSlotTemplate->parent());
    slot->setActive(true);
    slot->setLocalScale(Vec3::one);
    slot->setName("Capture Slot " + std::to_string(index + 1));
    // The list and the slot's component share one record. Only the object and file name are filled
    // in here, so the record must already hold its button and picture; loadCaptures uses the
    // picture at once.
    const Shared<captureButtonInfo> info = slot->get<captureSlot>()->captureInfo;
    info->slotSceneObject = slot;
    info->fileName = fileName;
    captureList.add(info);
}

void cameraCaptureSystem::destroyCaptureSlot(int index) {
    // The object goes first, because removing the entry drops the list's record of it and shifts
    // later ones down.
    destroy(captureList[index]->slotSceneObject);
    captureList.removeAt(index);
}

void cameraCaptureSystem::getSaveButtonSelected(Ref<Button> button) {
    // A button that belongs to no slot gives -1, which also clears an earlier choice and turns
    // both actions off.
    currentCaptureIndex = captureList.indexWhere([&](const Shared<captureButtonInfo>& info) {
        return info->button == button;
    });
    const bool found = currentCaptureIndex >= 0;
    changeButtonsColor(found, found);
}

void cameraCaptureSystem::changeButtonsColor(bool deleteEnabled, bool expand) {
    deleteButton->setColor(deleteEnabled ? originalColor : disableButtonsColor);
    expandButton->setColor(expand ? originalColor : disableButtonsColor);
    canDelete = deleteEnabled;
    canExpand = expand;
}

void cameraCaptureSystem::expandCapture() {
    if (currentCaptureIndex < 0 || !canExpand) return;
    expandedCaptureMenu->setActive(true);
    expandedCaptureImage->setTexture(captureList[currentCaptureIndex]->capture->texture);
    currentCaptureIndex = -1;
}

void cameraCaptureSystem::closeExpandCaptureMenu() { changeButtonsColor(false, false); }

/// The count remembered goes down with the file, so that the next photo rebuilds the gallery.
void cameraCaptureSystem::deleteCapture() {
    if (currentCaptureIndex < 0 || !canDelete) return;
    const std::string path = currentSaveDataPath + captureList[currentCaptureIndex]->fileName;
    // If five photos are remembered and one is deleted, the count becomes 4; a new photo brings
    // the folder back to 5, and loadCaptures sees the difference.
    if (Files::exists(path) && Files::remove(path)) --previousCaptureAmountInFolder;
    destroyCaptureSlot(currentCaptureIndex);
    currentCaptureIndex = -1;
    changeButtonsColor(false, false);
    resetScroll();
}

void cameraCaptureSystem::openCaptureGallery() {
    galleryOpened = true;
    loadCaptures();
}

void cameraCaptureSystem::openOrCloseCapturesGallery(bool state) {
    galleryOpened = state;
    if (state) {
        loadCaptures();
    } else {
        // The chosen index is left alone; the cleared flags keep expandCapture and deleteCapture
        // from acting on it.
        changeButtonsColor(false, false);
        expandedCaptureMenu->setActive(false);
    }
}

} // namespace game
