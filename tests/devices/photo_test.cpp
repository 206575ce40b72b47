/*
 * Tests taking pictures in three settings: a gallery that stores and shows files, a phone with a
 * swinging zoom, and a spot that is solved by the right photo. The gallery tests write real files
 * to the capture folder, then check both the folder and the thumbnails, which follow the disk when
 * the gallery is opened. The photo spot judges a camera pose by distance, angle and what is in the
 * picture. Its beep depends on how near the player is, compared with the distance at entry.
 */
#include "devices/photo/camera_capture_system.h"
#include "devices/photo/camera_perspective_system.h"
#include "devices/photo/smartphone_device.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

#include <regex>

namespace game {
namespace {

/// A gallery of two thumbnails' room beside a camera that looks along +z.
class Photos : public GameTest {
protected:
    Photos() {
        make(R"({"template": "managers"})");
        lens = make(R"({"name": "Lens", "components": {"Camera": {"enabled": false}}})")->get<Camera>();
        gallery = make(R"({"template": "hall/gallery"})")->get<cameraCaptureSystem>();
        step();
        // The path is read on the next line, so the settings are worked out first.
        gallery->checkSettings();
        folder = gallery->currentSaveDataPath;
    }
    int shown() const { return gallery->captureList.size(); }
    // Selects through the thumbnail's button, the same key the gallery uses to find the photo.
    void choose(int index) { gallery->getSaveButtonSelected(gallery->captureList[index]->button); }

    Ref<Camera> lens;
    Ref<cameraCaptureSystem> gallery;
    std::string folder;
};

TEST_F(Photos, APhotoIsAPngOfItsOwnNameInItsFolderUnderTheDataFolder) {
    EXPECT_EQ(folder, Files::dataFolder() + "/Captures/");
    gallery->takeCapture(lens);
    const List<std::string> files = Files::list(folder);
    ASSERT_EQ(files.size(), 1);
    // The listing gives whole paths, so the folder is cut off to leave the bare file name.
    const std::string name = files[0].substr(folder.size());
    EXPECT_TRUE(std::regex_match(name, std::regex("Photo_[a-z0-9]{10,19}\\.png"))) << name;
    // A PNG file starts with one non-text byte followed by these three letters, hence the offset
    // of 1.
    EXPECT_EQ(Files::read(files[0])->substr(1, 3), "PNG");
}

TEST_F(Photos, TheGalleryShowsOnlyPngsAndAfterADeletionANewPhotoShows) {
    gallery->takeCapture(lens);
    gallery->takeCapture(lens);
    Files::write(folder + "notes.txt", "not a picture");
    // The ending is right but the content cannot be decoded, so the ending alone must not earn a
    // thumbnail.
    Files::write(folder + "fake.png", "not a picture either");
    gallery->openCaptureGallery();
    EXPECT_EQ(shown(), 2) << "neither the text nor the damaged file";

    // Kept now, because the deletion takes this entry off the list.
    const std::string deleted = gallery->captureList[0]->fileName;
    choose(0);
    gallery->deleteCapture();
    EXPECT_FALSE(Files::exists(folder + deleted));
    EXPECT_TRUE(Files::exists(folder + "notes.txt")) << "only the chosen photo goes";
    EXPECT_EQ(shown(), 1);
    // The folder held four files before the deletion, three after it and four again now. A gallery
    // that reloaded only on a changed count would miss this photo.
    gallery->takeCapture(lens);
    gallery->openCaptureGallery();
    EXPECT_EQ(shown(), 2) << "as many files as before, yet the new photo shows";
}

TEST_F(Photos, AChoiceIsUsedUpByEnlargingSoThatDeleteThenDoesNothing) {
    gallery->takeCapture(lens);
    gallery->openCaptureGallery();
    choose(0);
    EXPECT_TRUE(gallery->canDelete);
    gallery->expandCapture();
    EXPECT_TRUE(gallery->expandedCaptureMenu->isActiveSelf());
    // Enlarging has used up the choice, so there is nothing to delete and the file must survive.
    gallery->deleteCapture();
    EXPECT_EQ(Files::list(folder).size(), 1);
}

TEST_F(Photos, AFolderNameThatLeadsOutOfTheDataFolderIsNotUsed) {
    // A step up, an absolute path and the bare parent: each falls back to the default folder.
    for (const char* name : {"../Elsewhere", "/tmp", ".."}) {
        gallery->captureFolderName = name;
        EXPECT_EQ(gallery->getDataPath(), Files::dataFolder() + "/Captures/") << name;
    }
}

TEST_F(Photos, ThePhoneZoomSwingsBetweenItsLimitsUntilAPhotoStopsIt) {
    const auto phone = make(R"({"name": "Phone", "children": [{"name": "Camera", "components": {"Camera": {}}},
        {"name": "Screen"}], "components": {"smartphoneDevice": {
        "smartphoneCamera": "Camera", "smartphoneScreenCanvas": "Screen", "smartphoneMainCamera": "Camera",
        "canMakePhotos": true, "storeCapturesEnabled": false,
        "canUseZoom": true, "maxZoomAmout": 70, "minZoomAmount": 20, "zoomSpeed": 30}}})")
                           ->get<smartphoneDevice>();
    phone->turnOn();
    phone->changeZoom();
    // Both start outside what a field of view can be, so the first frame replaces them.
    float narrowest = 180;
    float widest = 0;
    // Two swings from 60 degrees: down to 20, up to 70 and back, at 30 degrees a second.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        step();
        narrowest = std::min(narrowest, phone->smartphoneMainCamera->fieldOfView);
        widest = std::max(widest, phone->smartphoneMainCamera->fieldOfView);
    }
    // The zoom moves half a degree a frame, so it may turn back that far from a limit.
    const float frameStep = 30.0f / 60;
    EXPECT_NEAR(narrowest, 20, frameStep);
    EXPECT_NEAR(widest, 70, frameStep);
    phone->takePhoto();
    const float stopped = phone->smartphoneMainCamera->fieldOfView;
    // Were it still running, the zoom would change by half a degree in each of these frames.
    step(30);
    EXPECT_EQ(phone->smartphoneMainCamera->fieldOfView, stopped) << "a photo stops the zoom where it is";
}

/// A photo spot ten metres long whose ring is at the origin and whose subject is 5 m ahead.
class PhotoSpot : public GameTest {
protected:
    PhotoSpot() {
        lens = make(R"({"name": "Lens", "components": {"Camera": {"enabled": false}}})");
        spot = make(R"({"template": "hall/photo_spot", "position": [0, 0, 2.5]})")->get<cameraPerspectiveSystem>();
        step();
    }
    void photographFrom(Vec3 place, Vec3 looking) {
        lens->setPose(place, Quat::look(looking));
        // The lens stands in for the player as well, so the distance is measured from the camera's
        // own place.
        spot->checkCurrentPlayerPosition(lens, lens, lens->get<Camera>());
    }

    Ref<SceneObject> lens;
    Ref<cameraPerspectiveSystem> spot;
};

TEST_F(PhotoSpot, APhotoSolvesItOnlyFromTheRingFacingTheSubjectWithItInThePicture) {
    const Vec3 ring = spot->positionToStay->position();
    const Vec3 subject = spot->positionToLook->position();
    photographFrom(ring + Vec3{spot->maxDistance + 0.2f, 0, 0}, subject - ring);
    EXPECT_FALSE(spot->captureTakenCorrectly) << "too far";
    // The place is right this time, so the 5 degrees beyond the limit are what fails.
    photographFrom(ring, Quat::euler(0, spot->maxAngle + 5, 0) * (subject - ring));
    EXPECT_FALSE(spot->captureTakenCorrectly) << "looking away";
    // This lies behind a camera that looks along +z from the origin. It joins the template's own
    // entry as index 1, which is how it is removed again below.
    spot->objectToLookList.add(make(R"({"name": "Behind", "position": [0, 1, -10]})"));
    photographFrom(ring, subject - ring);
    EXPECT_FALSE(spot->captureTakenCorrectly) << "one listed object is off the picture";
    spot->objectToLookList.removeAt(1);
    // The same pose as the refused one before, so the extra object alone made the difference.
    photographFrom(ring, subject - ring);
    EXPECT_TRUE(spot->captureTakenCorrectly);
    EXPECT_TRUE(spot->object->find("Reward")->isActiveSelf());
}

TEST_F(PhotoSpot, AnAimSoTrueThatRoundingPutsItsCosineAbove1StillSolvesIt) {
    // The subject is about to be moved around, so no listed object may decide the result through
    // the picture check.
    spot->objectToLookList.clear();
    const Vec3 ring = spot->positionToStay->position();
    bool found = false;
    // Tries many directions until rounding lifts the dot product of two unit vectors above 1, and
    // stops there, leaving lens and subject in that pose. The arc cosine of such a value is not a
    // number, and comparing that with the angle limit would come out false.
    for (int turn = 1; turn < 2000 && !found; ++turn) {
        const Vec3 way{std::sin(turn * 0.37f), 0.4f * std::cos(turn * 1.3f), std::cos(turn * 0.37f)};
        spot->positionToLook->setPosition(ring + way * 3);
        lens->setPose(ring, Quat::look(spot->positionToLook->position() - ring));
        found = dot((spot->positionToLook->position() - lens->position()).normalized(), lens->forward()) > 1;
    }
    // Without such a pose the check below would pass without testing the rounding.
    ASSERT_TRUE(found) << "no aim rounds above 1 here";
    spot->checkCurrentPlayerPosition(lens, lens, lens->get<Camera>());
    EXPECT_TRUE(spot->captureTakenCorrectly);
}

TEST_F(PhotoSpot, TheBeepQuickensAndRisesTowardTheRing) {
    // The spot reaches from z = -2.5 to 7.5, so the player starts inside it, 6 m from the ring.
    const auto player = make(R"({"name": "Player", "layer": "Player", "position": [0, 0, 6],
        "components": {"CapsuleCollider": {"center": [0, 1, 0], "radius": 0.3, "height": 1.8},
                       "RigidBody": {"kinematic": true}}})");
    step(3);
    ASSERT_TRUE(spot->playerInside);
    EXPECT_EQ(spot->bipAudioSource->pitch, 1) << "at the entry distance";
    EXPECT_NEAR(spot->soundRate, 1, 0.05f);
    player->setPosition(spot->positionToStay->position());
    // Longer than the one-second pause set at the entry, so a pause already running ends and the
    // new distance takes effect.
    stepSeconds(1.1f);
    EXPECT_NEAR(spot->bipAudioSource->pitch, spot->maxPitchValue, 0.01f);
    EXPECT_NEAR(spot->soundRate, 0, 0.01f) << "a beep every frame";
}

TEST_F(PhotoSpot, EnteringAtTheRingItselfBeepsAtItsHighest) {
    make(R"({"name": "Player", "layer": "Player", "position": [0, 0.01, 0],
        "components": {"CapsuleCollider": {"center": [0, 1, 0], "radius": 0.3, "height": 1.8},
                       "RigidBody": {"kinematic": true}}})");
    step(3);
    ASSERT_TRUE(spot->playerInside);
    // The entry distance is the divisor for how near the player is; at the ring it is 0, and 0 / 0
    // would make pitch and rate not a number.
    EXPECT_EQ(spot->triggerDistance, 0);
    EXPECT_NEAR(spot->bipAudioSource->pitch, spot->maxPitchValue, 0.01f);
    EXPECT_FALSE(std::isnan(spot->soundRate));
}

} // namespace
} // namespace game
