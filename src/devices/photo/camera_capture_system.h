#pragma once

#include "game.h"

namespace platform {
class Camera;
class Button;
struct FileEntry;
class Image;
class RawImage;
class ScrollBar;
class ScrollView;
} // namespace platform

namespace game {

/// Stores photos as PNG files in its own folder under the data folder, and runs the photo gallery: a scrolling list of
/// thumbnails, an enlarged view and deletion. Names are its own, and only PNG files of that folder are shown or
/// deleted.
class cameraCaptureSystem : public Component {
public:
    /// One thumbnail.
    struct captureButtonInfo {
        Ref<SceneObject> slotSceneObject;
        Ref<Button> button;
        Ref<RawImage> capture;
        std::string fileName; ///< Within the folder.
    };

    // Photos.

    Vec2 captureResolution; ///< Pixels.

    // The gallery.

    Ref<ScrollView> captureListScrollRect;
    Ref<ScrollBar> scrollBar;
    Ref<SceneObject> captureSlotTemplate; ///< Hidden; its parent is the list's content.
    Ref<SceneObject> expandedCaptureMenu;
    Ref<RawImage> expandedCaptureImage;
    Ref<Image> expandButton; ///< Coloured by whether it works.
    Ref<Image> deleteButton;
    Color disableButtonsColor = Color::clear;
    Color originalColor = Color::clear;

    // State.

    bool galleryOpened = false;
    bool useRelativePath = false;
    std::string captureFolderName;
    std::string captureFileName;
    std::string currentSaveDataPath; ///< The photo folder, ending in "/".
    bool checkSettingsInitialized = false;
    bool canDelete = false;
    bool canExpand = false;
    int currentCaptureIndex = -1; ///< -1 when no thumbnail is chosen.
    List<Shared<captureButtonInfo>> captureList;
    int previousCaptureAmountInFolder = 0; ///< Photos at the last rebuild.

    static constexpr std::string_view glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";

    /// Draws the camera into a new photo file.
    void takeCapture(Ref<Camera> camera);
    void openCaptureGallery();
    void openOrCloseCapturesGallery(bool state);
    void closeCaptureGallery() { openOrCloseCapturesGallery(false); }
    void getSaveButtonSelected(Ref<Button> button);
    void expandCapture();
    void closeExpandCaptureMenu();
    void deleteCapture();

    void checkSettings();
    std::string getDataPath();
    void loadCaptures();
    void addCaptureSlot(int index, const std::string& fileName);
    void destroyCaptureSlot(int index);
    void changeButtonsColor(bool deleteEnabled, bool expand);

    void onStart() override;

private:
    std::string freeFileName() const;
    List<FileEntry> photosInFolder();
    void resetScroll();
};

/// On each thumbnail: which photo it shows.
class captureSlot : public Component {
public:
    Shared<cameraCaptureSystem::captureButtonInfo> captureInfo;
};

} // namespace game
