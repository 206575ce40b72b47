/*
 * Plays the map's camera through the fixture: zooming by key, wheel, button and bar, panning by
 * drag and keys, and the change between the flat and the deep view. All tests but the last open
 * the full map first, send input or call the map directly, advance frames, and compare the result
 * mainly with the map's own settings rather than fixed numbers. The wanted size,
 * currentCameraSize, can run ahead of what the camera shows, orthographicSize, while a blend is
 * under way, so the waits between action and check matter.
 */
#include "map/map_creator.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "play/map/map_world.h"

namespace game {
namespace {

/// Screen pixels of the window's centre on the open map.
Vec2 windowCentre(const Ref<mapSystem>& map) { return map->mapRender->screenRect().center(); }

TEST_F(MapWorld, OpeningAndClosingZoomTheCameraToTheirSizes) {
    openMap();
    EXPECT_NEAR(map->mainMapCamera->orthographicSize, map->zoomWhenOpen, 1e-3f);
    press("F4");
    EXPECT_EQ(map->currentCameraSize, map->zoomWhenClose) << "the wanted size is the closed one at once";
    stepSeconds(1.1f);
    EXPECT_NEAR(map->mainMapCamera->orthographicSize, map->zoomWhenClose, 1e-3f);
    EXPECT_FALSE(map->changingCameraSize);
}

TEST_F(MapWorld, AWheelNotchZoomsForOneFrameAndAHeldButtonUntilItIsLetGo) {
    openMap();
    const float before = map->currentCameraSize;
    drive("wheel 1");
    step();
    // zoomSpeed is per second and a frame is a sixtieth of one, so a speed of 30 would take 0.5
    // off the size. Zooming in makes the size smaller, hence before minus after.
    EXPECT_NEAR(before - map->currentCameraSize, map->zoomSpeed / 60, 1e-3f) << "one frame's step";
    step();
    // Read one frame after the notch has been spent, so that the ten frames that follow must leave
    // the size exactly equal.
    const float afterNotch = map->mainMapCamera->orthographicSize;
    step(10);
    EXPECT_EQ(map->mainMapCamera->orthographicSize, afterNotch);
    // The button's two handlers are called directly: the zoom runs on between them without further
    // input.
    map->zoomOutEnabled();
    step(30);
    EXPECT_GT(map->mainMapCamera->orthographicSize, afterNotch);
    map->zoomOutDisabled();
    step();
    const float held = map->mainMapCamera->orthographicSize;
    step(5);
    EXPECT_EQ(map->mainMapCamera->orthographicSize, held);
}

// A click on "-" as a hand gives it, a tenth of a second, widens the view by a twelfth of the way from the open zoom to
// the widest, in the flat view as in the deep one: a dozen clicks take the open map out to all of it.
TEST_F(MapWorld, AClickOnTheZoomOutButtonWidensTheViewByAStepThatCanBeSeen) {
    const std::string menu = "Player/Managers/Canvas/Map Menu/Menu/";
    const struct {
        const char* button;
        const float* size; // metres of the flat view's half height, degrees of the deep view's field
        float open, widest;
    } views[] = {{"Flat", &map->currentOrthographicSize, map->zoomWhenOpen, map->maxZoom},
                 {"Deep", &map->currentFieldOfView, map->zoomWhenOpen3d, map->maxZoom3d}};
    openMap();
    // The table holds pointers to the map's live fields, so the same reading before and after the
    // click works for metres and for degrees.
    for (const auto& [button, size, open, widest] : views) {
        SCOPED_TRACE(button);
        tap(menu + "View/" + button);
        stepSeconds(2); // the blend to the view's open size
        const float before = *size;
        const Vec2 out = at(menu + "Zoom/Out")->get<Widget>()->screenRect().center();
        drive("mouse at {} {}", out.x, out.y);
        drive("key Mouse0 down");
        // Six frames at sixty a second are the tenth of a second that the click lasts.
        step(6);
        drive("key Mouse0 up");
        step(10);
        // With an open size of 20 and a widest of 80, for example, one click would have to add at
        // least 5.
        EXPECT_GE(*size - before, (widest - open) / 12);
    }
}

TEST_F(MapWorld, ZoomStaysWithinItsLimitsAndTheBarWritesAShareOfTheLargestSize) {
    openMap();
    const auto bar = map->zoomScrollbar;
    map->setUsingScrollbarZoomState(true);
    // The bar's value is multiplied by maxZoom, not spread between the two limits. A value of 0
    // therefore asks for size 0, which the lower limit then raises to minZoom.
    bar->setValue(0.5f);
    EXPECT_NEAR(map->currentCameraSize, 0.5f * map->maxZoom, 1e-3f);
    bar->setValue(0);
    EXPECT_EQ(map->currentCameraSize, map->minZoom);
    map->setUsingScrollbarZoomState(false);
    map->zoomInEnabled();
    // Three seconds of held zooming in start from the limit already reached, so the size has to
    // stay there.
    stepSeconds(3);
    EXPECT_NEAR(map->currentCameraSize, map->minZoom, 1e-3f);
    map->zoomInDisabled();
}

TEST_F(MapWorld, ZerosInTheZoomSettingsGiveNoNaN) {
    map->maxZoom = map->minZoom = map->maxIconSize = 0;
    registered("Crate", "Chest", {1, 0, 1});
    openMap();
    // Zeroed only after opening, so that the drag below meets it: a pan is scaled by
    // currentCameraSize / zoomWhenOpen, and zero over zero would be NaN.
    map->zoomWhenOpen = 0;
    const Vec2 centre = windowCentre(map);
    drive("mouse at {} {}", centre.x, centre.y);
    drive("key Mouse0 down");
    step();
    drive("mouse at {} {}", centre.x + 30, centre.y);
    step(2);
    drive("key Mouse0 up");
    step(3);
    EXPECT_FALSE(std::isnan(map->zoomScrollbar->value()));
    EXPECT_FALSE(std::isnan(map->mapCamera->position().x));
    EXPECT_FALSE(std::isnan(recordOf("Crate")->textName->object->localPosition().y));
}

TEST_F(MapWorld, ADragPansOneCappedStepAFrameScaledByTheZoom) {
    openMap();
    const Vec2 centre = windowCentre(map);
    // Presses at the centre for one frame, so that the next frame sees the whole distance as a
    // single movement, and returns how far the camera moved, the frame of the release included.
    const auto dragBy = [&](float pixels) {
        const Vec3 before = map->mapCamera->position();
        drive("mouse at {} {}", centre.x, centre.y);
        drive("key Mouse0 down");
        step();
        drive("mouse at {} {}", centre.x + pixels, centre.y);
        step();
        drive("key Mouse0 up");
        step();
        return map->mapCamera->position() - before;
    };
    const Vec3 small = dragBy(1);
    // One pixel already reaches the cap, so fifty pixels in a frame must give the same step.
    const Vec3 large = dragBy(50);
    EXPECT_LT(small.x, 0) << "the map follows the finger";
    EXPECT_TRUE(isNear(large, small, 1e-3f)) << "a long drag in one frame pans no farther";
    // Straight after opening, the wanted size is the open one and the ratio is 1, so the step is
    // mouseDragMapSpeed itself; at twice that size it would be double.
    EXPECT_NEAR(-small.x, map->mouseDragMapSpeed * map->currentCameraSize / map->zoomWhenOpen, 1e-3f);
}

TEST_F(MapWorld, KeysPanTheOpenMapAndRecentringBringsItBack) {
    openMap();
    const Vec3 start = map->mapCamera->position();
    drive("key D down");
    step(20);
    drive("key D up");
    step();
    EXPECT_GT(map->mapCamera->position().x, start.x + 1);
    tap("Player/Managers/Canvas/Map Menu/Menu/View/Recentre");
    stepSeconds(1.2f);
    // Only the height of cameraOffset is added, so the camera must be back over the character in x
    // and z.
    EXPECT_LE(distance(map->mapCamera->position(), character->position() + Vec3::up * map->cameraOffset.y), 0.1f);
}

TEST_F(MapWorld, PressingAnIconSelectsItAndMarksIt) {
    registered("Supply Crate", "Chest", {6, 0, 6}, R"("description": "Spare rounds")");
    openMap();
    // The icon's place is read after opening, because the window and the zoom both change where it
    // lies on the screen.
    const Vec2 icon = recordOf("Supply Crate")->mapIcon->screenRect().center();
    drive("mouse at {} {}", icon.x, icon.y);
    drive("key Mouse0 down");
    step();
    drive("key Mouse0 up");
    step();
    EXPECT_EQ(map->mapObjectNameField->text, "Supply Crate");
    EXPECT_EQ(map->mapObjectInfoField->text, "Spare rounds");
    EXPECT_TRUE(map->currenMapIconPressed->object->isActive());
    // The marker becomes a child of the pressed icon, and so moves along with it.
    EXPECT_EQ(map->currenMapIconPressed->object->parent(), recordOf("Supply Crate")->mapIcon->object);
}

TEST_F(MapWorld, TheThreeDViewBlendsItsProjectionTurnsToItsStartAndClosingGivesTheFlatMap) {
    openMap();
    // True asks for the flat view, so this call must change nothing.
    map->set2dOr3ddMapView(true);
    EXPECT_FALSE(map->viewTo3dHasBeenActive) << "the flat view is already shown";
    tap("Player/Managers/Canvas/Map Menu/Menu/View/Deep");
    EXPECT_FALSE(map->mapViewIn2dActive);
    EXPECT_TRUE(map->changingCameraSize);
    EXPECT_TRUE(at("Player/Map Figure")->isActiveSelf());
    stepSeconds(2);
    EXPECT_FALSE(map->changingCameraSize);
    EXPECT_EQ(map->mapCamera->parent(), map->mapSystemCameraTransform);
    // The axes are crossed: x of the look angle is compared with the rotation about y, and y with
    // the rotation about x.
    EXPECT_NEAR(map->currentLookAngle.x, map->inital3dCameraRotation.y, 1e-3f);
    EXPECT_NEAR(map->currentLookAngle.y, map->inital3dCameraRotation.x, 1e-3f);
    press("F4");
    EXPECT_TRUE(map->mapViewIn2dActive);
    EXPECT_FALSE(at("Player/Map Figure")->isActiveSelf());
    EXPECT_EQ(map->mapCamera->parent(), map->mapCreatorManager->object);
    EXPECT_EQ(map->mapCamera->rotation(), Quat::identity);
}

TEST_F(MapWorld, ClosingDuringTheBlendToThreeDLeavesTheFlatProjection) {
    openMap();
    tap("Player/Managers/Canvas/Map Menu/Menu/View/Deep");
    step(10);
    press("F4");
    // Closing comes ten frames into the blend. The long wait gives a blend that was still running
    // time to overwrite the flat projection.
    stepSeconds(2);
    EXPECT_TRUE(isNear(map->mainMapCamera->projection().column(0),
                       map->ortho.column(0)));
    // The last element is 1 in an orthographic matrix and 0 in a perspective one.
    EXPECT_EQ(map->mainMapCamera->projection().at(3, 3), 1) << "orthographic";
    EXPECT_FALSE(map->changingCameraSize);
}

TEST_F(MapWorld, DraggingInThreeDTurnsNoFurtherThanItsRanges) {
    openMap();
    tap("Player/Managers/Canvas/Map Menu/Menu/View/Deep");
    stepSeconds(2);
    const Vec2 centre = windowCentre(map);
    drive("mouse at {} {}", centre.x, centre.y);
    drive("key Mouse0 down");
    step();
    // Forty frames of 400 pixels, 16000 in all, are meant to push the angle right up to a limit;
    // the last check accepts either end, whichever way the drag turns.
    for (int frame = 0; frame < 40; ++frame) {
        drive("mouse by 0 400");
        step();
    }
    drive("key Mouse0 up");
    step();
    EXPECT_GE(map->currentLookAngle.y, map->rangeAngleX.x);
    EXPECT_LE(map->currentLookAngle.y, map->rangeAngleX.y);
    EXPECT_TRUE(map->currentLookAngle.y == map->rangeAngleX.x || map->currentLookAngle.y == map->rangeAngleX.y);
}

TEST_F(MapWorld, TheTintIsSkippedForAPartTheCurrentFloorDoesNotHave) {
    // The fixture's floors list no parts, so index 9 lies outside them; the change to the deep
    // view must still go through.
    map->currentMapPartIndex = 9;
    openMap();
    tap("Player/Managers/Canvas/Map Menu/Menu/View/Deep");
    stepSeconds(1);
    EXPECT_FALSE(map->mapViewIn2dActive);
}

TEST_F(MapWorld, WithoutTheMinimapASizeChangeIsAtOnceAndEndsItsSequence) {
    map->miniMapWindowEnabledInGame = false;
    // No frame is stepped after this call, so the size and the cleared flag must both be set
    // inside it.
    map->setCameraSize(12);
    EXPECT_EQ(map->mainMapCamera->orthographicSize, 12);
    EXPECT_FALSE(map->changingCameraSize);
}

} // namespace
} // namespace game
