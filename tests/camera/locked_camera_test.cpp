/*
 * Puts the rig's camera under locked views built from short JSON settings and checks where the
 * pivot, the eye and the aim end up after a set number of frames. The usual test makes a view with
 * zone(), passes it to lock() and steps the game; unlock() returns to the free camera and takes a
 * view as well. The rig, motor, hero and eye are shared between the helpers and the tests, so a
 * change made through one shows in the others. The cursor tests lock their view before they call
 * aimWithCursor().
 */
#include "camera/locked/locked_camera_system.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"
#include "platform/render/mesh.h"
#include "platform/render/view.h"
#include "platform/ui/widget.h"
#include "support/rig_test.h"
#include "vehicles/seats/ik_driving_system.h"
#include "vehicles/core/vehicle_hud_manager.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Type = playerCamera::typeOfCamera;

class LockedCameraTest : public RigTest {
protected:
    LockedCameraTest() { open(); }

    /// A camera that cuts, whose box is out of the player's reach. `view` is the inside of its settings' braces.
    Shared<cameraAxis> zone(const std::string& view = "", const std::string& eyePlace = "[0, 2, -8]") {
        // Doubled braces print as one in a format string, so the braces around `view` come from
        // the text here and callers pass bare settings. An empty `view` gives an empty object.
        const Ref<SceneObject> made = make(
            fmt::format(R"({{"template": "camera/zone", "with": {{"centre": [0, 99, 0], "eye": {}, "view": {{{}}}}}}})",
                        eyePlace, view));
        step();
        const Shared<cameraAxis> axis = made->get<lockedCameraSystem>()->lockedCameraList[0].cameraTransformList[0];
        // Cutting puts the eye in place without a glide to wait for. Tests that need the glide set
        // this back to true on the view they get.
        axis->smoothCameraTransition = false;
        return axis;
    }
    void lock(Shared<cameraAxis> view) { rig->setCameraToFreeOrLocked(Type::locked, view); }
    // Going free needs a view too: its enter event is the one that fires, and its
    // smoothCameraTransition decides whether the eye glides back or cuts.
    void unlock(Shared<cameraAxis> view) { rig->setCameraToFreeOrLocked(Type::free, view); }
    void aimWithCursor() {
        const Ref<SceneObject> icon = clone(loadTemplate("ui/icon"), at("Player/Managers/Canvas"));
        rig->setCurrentLockedCameraCursor(icon->get<Widget>());
        // The flag is set directly, with no button pressed, so the rig sees the aim begin in the
        // frames stepped next. The cursor has to be handed over before that.
        motor->aimingInThirdPerson = true;
        step(3);
    }
    Vec3 pivot() const { return rig->lockedCameraPivot->position(); }

    // Settings without their outer braces, so that a test can append more after a leading comma.
    static constexpr const char* sideView = R"("use2_5dView": true, "moveInXAxisOn2_5d": true,
        "followPlayerPosition": true, "useZeroCameraTransition": true, "clampAimDirections": true)";
};

TEST_F(LockedCameraTest, EventsFireInOrderAndRepeatsAreIgnored) {
    std::vector<std::string> heard;
    const auto named = [&](std::string name) {
        const auto view = zone(R"("useWiredEvent": true, "useWiredEventOnEnter": true, "useWiredEventOnExit": true)");
        view->wiredEventOnEnter.subscribe(rig, [&heard, name] { heard.push_back("enter " + name); });
        view->wiredEventOnExit.subscribe(rig, [&heard, name] { heard.push_back("exit " + name); });
        return view;
    };
    const auto a = named("a"), b = named("b"), outside = named("free");
    // The rig is already free here, so this call adds nothing to the list; neither does the second
    // lock(a).
    unlock(outside);
    lock(a);
    lock(a);
    lock(b);
    unlock(outside);
    // From one locked view to another, the old one's exit comes before the new one's enter. Going
    // free is the other way round: "enter free" is heard before "exit b".
    EXPECT_THAT(heard, testing::ElementsAre("enter a", "exit a", "enter b", "enter free", "exit b"));
}

TEST_F(LockedCameraTest, GoingFreeUndoesAllThatTheViewSet) {
    const auto side = zone(std::string(sideView) + R"(, "useDifferentCameraFov": true, "fovValue": 30)");
    // Taken in third person, before the rig changes to first person, so that the last part of the
    // test has a value to return to.
    const float freeFov = fov();
    rig->changeCameraToThirdOrFirstView(true);
    // Read from the rig's lerp state right after the switch, with no frame stepped in between. The
    // same number has to be back once the side view, with its own 30, has been left.
    const float firstPersonFov = rig->lerpState.initialFovValue;
    step(60);
    lock(side);
    step(60);
    EXPECT_FALSE(rig->isFirstPersonActive());
    EXPECT_EQ(fov(), 30);

    unlock(zone());
    step(60);
    EXPECT_TRUE(rig->isFirstPersonActive());
    EXPECT_EQ(fov(), firstPersonFov);
    EXPECT_FALSE(rig->is2_5ViewActive());
    EXPECT_EQ(motor->lockedPlayerMovement, playerController::lockedPlayerMovementMode::world3d);
    rig->changeCameraToThirdOrFirstView(false);
    rig->setNewCameraForwardPosition(-20);
    step(90);
    EXPECT_EQ(fov(), freeFov);
    EXPECT_EQ(eye->parent(), rig->mainCameraTransform);
}

TEST_F(LockedCameraTest, ACutDuringTheGlideBackKeepsItLocked) {
    const auto fixed = zone(), outside = zone();
    outside->smoothCameraTransition = true;
    lock(fixed);
    unlock(outside);
    // Five frames leave the glide back unfinished when the cut arrives.
    step(5);
    lock(fixed);
    // Long enough for a leftover glide to finish. If the cut didn't end it, it could still move
    // the eye from (0, 2, -8) or set the camera type to free after the lock.
    step(90);
    EXPECT_FALSE(rig->isCameraTypeFree());
    EXPECT_TRUE(isNear(eye->position(), {0, 2, -8}));
}

TEST_F(LockedCameraTest, AimingBegunDuringTheGlideBackEndsUpAsFreeAiming) {
    const auto outside = zone();
    outside->smoothCameraTransition = true;
    lock(zone());
    unlock(outside);
    // Pressed with no frame stepped since unlock(), so the aim starts while the eye is still on
    // its way.
    press("Mouse1");
    step(60);
    EXPECT_EQ(rig->currentStateName, "Aim Right");
    EXPECT_LT(distance(at("Player/Managers/Canvas/Aim Cursor")->position().xy(), {640, 360}), 1);
    const float before = yaw();
    moveMouse(-30, 0, 10);
    // The cursor is back at the middle of the screen, and the mouse has to turn the camera itself,
    // here by more than 20 degrees to the left, as it does in free aiming.
    EXPECT_LT(deltaAngle(before, yaw()), -20);
}

TEST_F(LockedCameraTest, LookAtLimitsHoldOnBothSides) {
    lock(zone(R"("lookAtPlayerPosition": true, "useRotationLimits": true, "rotationLimitsX": [-5, 10],
                 "rotationLimitsY": [-30, 30])"));
    // Each case gives a player position and the pitch and yaw expected from an eye at (0, 2, -8).
    // The first is level with the eye, so pitch is 0, and atan(-1.4106 / 8) gives a yaw of -10,
    // inside the limits. The others lie far outside on both axes and stop at them; a negative
    // pitch looks up.
    const std::pair<Vec3, Vec2> cases[] = {
        {{-1.4106f, 2, 0}, {0, -10}}, {{-20, 20, 0}, {-5, -30}}, {{20, -20, 0}, {10, 30}}};
    for (const auto& [place, angles] : cases) {
        hero->setPosition(place);
        // Called directly after the move, with no frame between, so the angles belong to exactly
        // the position set above.
        rig->calculateLockedCameraLookAtPlayerPosition();
        EXPECT_LT(distance(rig->currentLockedLimitLookAngle, angles), 0.01f) << place.x;
    }
}

TEST_F(LockedCameraTest, FollowsOnlyBeyondTheFocusBoxAndWithinLimits) {
    lock(zone(std::string(sideView) + R"(, "useBoundToFollowPlayer": true, "heightBoundTop": 3,
        "widthBoundLeft": 1, "widthBoundRight": 1, "depthBoundFront": 1, "depthBoundBackward": 1)",
              "[2, 2, -8]"));
    rig->setCameraLimit(true, true, 10, 10, false, 0, 0, Vec3::zero, false, 0, 0);
    // The focus box is compared with the collider's edge and not its centre, so the expected
    // numbers are built from the real half width.
    const float halfWidth = rig->mainCollider->bounds().extents().x;
    // At 0.4 the player is still inside the box and the pivot stays at 0. With the right edge at
    // 1.3, it passes the bound of 1 by 0.3, and the pivot moves that far. The limit of 10 holds
    // for the eye, which sits 2 to the right of the pivot: 8 + 2 is 10, and -12 + 2 is -10.
    for (const auto& [x, followed] : {std::pair{0.4f, 0.f}, {1.3f - halfWidth, 0.3f}, {30, 8}, {-30, -12}}) {
        hero->setPosition({x, 0, 0});
        step(4);
        EXPECT_NEAR(pivot().x, followed, 0.01f) << x;
    }
}

TEST_F(LockedCameraTest, EachRailIsSearchedAnewAndAnEmptyOneFollowsThePlayer) {
    // Each call locks a new view with its own waypoints. The second rail lies at x -3, opposite
    // the first, so a waypoint kept from the earlier search would show up as a pivot on the wrong
    // side.
    const auto railAt = [&](std::initializer_list<Vec3> places) {
        const auto view = zone(R"("followPlayerPosition": true, "useWaypoints": true)");
        for (Vec3 place : places) {
            view->waypointList.add(createObject("Waypoint"));
            view->waypointList.last()->setPosition(place);
        }
        lock(view);
        step(3);
        return pivot();
    };
    EXPECT_TRUE(isNear(railAt({{3, 0, -1}, {3, 0, 4}}), {3, 0, -1}, 0.05f));
    EXPECT_TRUE(isNear(railAt({{-3, 0, -1}, {-3, 0, 4}}), {-3, 0, -1}, 0.05f));
    EXPECT_TRUE(isNear(railAt({}), hero->position(), 0.05f));
}

TEST_F(LockedCameraTest, AWallsGravityRollsTheAimAndMovesTheCamera) {
    lock(zone(sideView));
    // The argument is the up direction of the ground. With +x as up, the eye's height of 2 turns
    // into an offset of 2 along x, while the eye itself stays upright.
    rig->setLockedMainCameraTransformRotation(Vec3::right);
    step(60);
    EXPECT_TRUE(isNear(rig->lockedCameraAxis->localPosition(), {2, 0, -8}));
    EXPECT_TRUE(isNear(rig->lookCameraParent->up(), Vec3::right));
    EXPECT_TRUE(isNear(eye->up(), Vec3::up));

    // Each row holds the tilt of the ground's up towards +x, then the roll of the frame and of the
    // aim. At 30 both roll by -30. At 135 the frame rolls only by the 45 left to a ceiling, while
    // the aim gets the full -135. At 178, nearly a ceiling, the frame doesn't roll and the aim's
    // roll has the opposite sign.
    const std::tuple<float, float, float> rolls[] = {{0, 0, 0},     {30, -30, -30}, {135, 45, -135},
                                                     {178, 0, 178}, {-30, 30, 30},  {-135, -45, 135}};
    for (const auto& [tilt, frameRoll, aimRoll] : rolls) {
        rig->setLockedMainCameraTransformRotation(Quat::euler(0, 0, -tilt) * Vec3::up);
        // Euler angles may come back as 330 for -30, so the two are compared by the shortest turn
        // between them.
        EXPECT_NEAR(deltaAngle(frameRoll, rig->lockedMainCameraTransform->eulerAngles().z), 0, 0.1f) << tilt;
        EXPECT_NEAR(deltaAngle(aimRoll, rig->lookCameraParent->localEulerAngles().z), 0, 0.1f) << tilt;
    }
}

TEST_F(LockedCameraTest, SideViewAimSnaps) {
    struct Case {
        int directions;
        Vec3 point, snapped;
    };
    lock(zone(sideView));
    aimWithCursor();
    // Eight ways give a diagonal at (2, 2), but (2, 1) and (0.7, 0.7) fall to the x axis. With
    // four the larger coordinate wins, so 2.1 against 2 points up and 1.9 against 2 points left.
    // Two ways keep to x even at (1, 3). Three isn't a supported count and leaves the target at
    // the pivot.
    for (const Case& c : {Case{8, {2, 2, 0}, {3, 3, 0}},
                          {8, {0.7f, 0.7f, 0}, {3, 0, 0}},
                          {8, {1, -2, 0}, {0, -3, 0}},
                          {8, {2, 1, 0}, {3, 0, 0}},
                          {8, {-2, -2, 0}, {-3, -3, 0}},
                          {4, {2, 2.1f, 0}, {0, 3, 0}},
                          {4, {-2, 1.9f, 0}, {-3, 0, 0}},
                          {2, {1, 3, 0}, {3, 0, 0}},
                          {3, {2, 2, 0}, {}}}) {
        rig->numberOfAimDirections = c.directions;
        rig->lookCameraDirection->setLocalPosition(c.point);
        // The target is read after 40 frames so that it has time to settle on the snapped point.
        step(40);
        EXPECT_TRUE(isNear(rig->lookCameraPivot->pointToLocal(rig->pointTargetPosition), c.snapped, 0.02f));
    }
}

TEST_F(LockedCameraTest, TopDownAimStartsOnTheNearestOfEightWays) {
    lock(zone(R"("useTopDownView": true, "use8DiagonalAim": true)"));
    // The start is the multiple of 45 degrees nearest to the heading: 10 becomes 0, 100 becomes 90
    // and 210 becomes 225. A sideways part is 2 long and a forward or backward part 1.5, so 225
    // gives (-2, 0, -1.5).
    const std::pair<float, Vec3> cases[] = {{10, {0, 0, 1.5f}}, {100, {2, 0, 0}}, {210, {-2, 0, -1.5f}}};
    for (const auto& [heading, start] : cases) {
        hero->setEulerAngles({0, heading, 0});
        // The rig is turned along with the hero, so both agree on the heading when the aim begins.
        rig->object->setRotation(hero->rotation());
        aimWithCursor();
        EXPECT_TRUE(isNear(rig->lookCameraDirection->localPosition(), start));
        // The aim has to end, and a frame has to see it end, or the next heading would carry on
        // this aim instead of starting its own.
        motor->aimingInThirdPerson = false;
        step();
    }
}

TEST_F(LockedCameraTest, TheScreenCursorStopsAtTheEdgeAndPicksTheFloor) {
    lock(zone(R"("moveCameraCursorSpeed": 10)"));
    aimWithCursor();
    moveMouse(300, -100, 20);
    // The movement would carry the cursor far past the top right corner. Its centre stops 48
    // pixels from both edges, and the aim target is still found on the floor, at height 0.
    EXPECT_LT(distance(rig->currentLockedCameraCursor->screenRect().center(), {1280 - 48, 48}), 0.5f);
    EXPECT_NEAR(rig->pointTargetPosition.y, 0, 0.01f);
    EXPECT_GT(rig->pointTargetPosition.x, 2);
}

TEST_F(LockedCameraTest, TargetsAreCycledFromTheNearest) {
    // Made in an order that differs from their distance, so that cycling in order of creation
    // would give 9 first.
    for (int z : {9, 3, 6})
        make(fmt::format(R"({{"tag": "enemy", "position": [0, 0, {}]}})", z));
    lock(zone());
    rig->setLookAtTargetOnLockedCameraState();
    // With no target given, the rig picks one itself, and it has to be the nearest.
    rig->setLookAtTargetState(true, nullptr);
    // The fourth value is 3 again because the step after the farthest target wraps round to the
    // nearest.
    for (float z : {3, 6, 9, 3}) {
        EXPECT_EQ(rig->targetToLook->position().z, z);
        rig->inputLookAtTarget();
    }
}

TEST_F(LockedCameraTest, AStartViewCutsButGlidesLater) {
    const auto view = zone(R"("startGameWithThisView": true)");
    view->smoothCameraTransition = true;
    view->playerForView = hero;
    step();
    EXPECT_TRUE(isNear(eye->position(), {0, 2, -8}));
    // The eye is in place after a single frame although smoothing is on, and the flag keeps its
    // value, so the cut applies to the start alone.
    EXPECT_TRUE(view->smoothCameraTransition);
}

TEST_F(LockedCameraTest, AnAuthoredCopyHasItsOwnWorkingTriggers) {
    const Ref<lockedCameraSystem> set = zone()->cameraParentTransform->get<lockedCameraSystem>();
    set->addNewCameraZone();
    set->addNewCameraTransformElememnt(1);
    set->addCameraTrigger(1, 0);
    const auto source = set->lockedCameraList[1].cameraTransformList[0];
    source->cameraParentTransform->setPosition({50, 0, 0});
    // Trigger 0 came with the new camera; index 1 is the one added above. It is moved to a place
    // that the hero can be put into.
    source->triggerTransform[1]->setPosition({20, 0, 0});
    set->duplicateLockedCamera(1, 0);
    // The source goes after it has been copied, so the copy moves up to index 0. `source` still
    // holds the settings, which is why its axis can be checked to be gone.
    set->removeNewCameraTransformElememnt(1, 0, true);
    EXPECT_FALSE(source->axis);

    // Standing in the copied trigger has to lock the copy and not the removed source, with the eye
    // at the position that the copy took over.
    hero->setPosition({20, 0, 0});
    step(5);
    EXPECT_EQ(rig->currentLockedCameraAxisInfo, set->lockedCameraList[1].cameraTransformList[0]);
    EXPECT_TRUE(isNear(eye->position(), {50, 0, 0}));
}

TEST_F(LockedCameraTest, AFocusBoxHoldsStillWhenThePivotStartsAwayFromThePlayer) {
    lock(zone(R"("followPlayerPosition": true, "useBoundToFollowPlayer": true, "heightBoundTop": 3,
        "widthBoundLeft": 1, "widthBoundRight": 1, "depthBoundFront": 1, "depthBoundBackward": 1)"));
    // The position is checked four times, two frames apart, so a pivot that swings to and fro or
    // creeps on after arriving is noticed as well.
    for (int frame = 0; frame < 4; ++frame) {
        step(2);
        EXPECT_TRUE(isNear(pivot(), hero->position() + Vec3::up * 1.5f, 0.02f));
    }
}

TEST_F(LockedCameraTest, ASideViewAlongZKeepsItsLineLimitsAndAim) {
    hero->setPosition({1, 0, 0});
    lock(zone(R"("use2_5dView": true, "useDefaultZValue2_5d": true, "followPlayerPosition": true,
        "clampAimDirections": true, "useHorizontalOffsetOnFaceSide": true, "horizontalOffsetOnFaceSide": 2,
        "horizontalOffsetOnFaceSideSpeed": 0.1)",
              "[8, 2, 1]"));
    step(60);
    // The hero stands at x 1, yet the pivot keeps to the view's line at x 0. Along z it leads the
    // hero by the face side offset of 2.
    EXPECT_TRUE(isNear(pivot(), {0, 0, 2}, 0.05f));
    // The two widths differ on purpose to tell the sides apart: it is 1 that bounds +z, so the
    // pivot drops from 2 to 1.
    rig->setCameraLimit(true, true, 1, 5, false, 0, 0, Vec3::zero, false, 0, 0);
    step(3);
    EXPECT_NEAR(pivot().z, 1, 0.01f);

    aimWithCursor();
    for (const Vec3 corner : {Vec3{0, 3, 3}, Vec3{0, -3, -3}}) {
        // The corner (0, 3, 3) is given as (0, 1.8, 1.8). It has to snap back out to 3 on y and z,
        // with x left at 0, since this view looks along x.
        rig->lookCameraDirection->setLocalPosition(corner * 0.6f);
        step(40);
        EXPECT_TRUE(isNear(rig->lookCameraPivot->pointToLocal(rig->pointTargetPosition), corner, 0.02f));
    }
}

TEST_F(LockedCameraTest, ADrivenVehicleHandsOverItsDriversRig) {
    const auto view = zone(R"("followPlayerPosition": true)");
    const Ref<lockedCameraSystem> set = view->cameraParentTransform->get<lockedCameraSystem>();
    const Ref<SceneObject> car =
        make(R"({"components": {"IKDrivingSystem": {}, "vehicleHUDManager": {"IKDrivingManager": "."}}})");
    const auto seat = Shared<IKDrivingSystem::IKDrivingInformation>::make();
    seat->vehicleSeatInfo = {.currentPassenger = hero, .seatIsFree = false, .isDriverSeat = true};
    car->get<IKDrivingSystem>()->IKVehiclePassengersList.add(seat);
    // The undriven car comes first, while the rig is still free, to show that it doesn't trigger
    // the view. Once it is driven, the set finds the rig through the passenger in the driver's
    // seat, and the same two calls lock it.
    for (bool driven : {false, true}) {
        car->get<vehicleHUDManager>()->isBeingDriven = driven;
        set->getPlayerSceneObject(car);
        set->setCameraTransform(view->cameraPosition);
        EXPECT_EQ(rig->isCameraTypeFree(), !driven);
    }

    rig->setDrivingState(true);
    rig->setTargetToFollow(car);
    // Only the car is moved, so the pivot shows that the view follows the rig's target and not the
    // hero.
    car->setPosition({5, 0, 0});
    step();
    EXPECT_TRUE(isNear(pivot(), {5, 0, 0}));
    unlock(zone());
    EXPECT_TRUE(rig->isCameraTypeFree());
    EXPECT_FALSE(motor->lockedCameraActive);
}

TEST_F(LockedCameraTest, AnAuthoredRailIsFollowedDrawnAndRemoved) {
    const Ref<lockedCameraSystem> set = zone()->cameraParentTransform->get<lockedCameraSystem>();
    set->addNewCameraZone();
    set->addNewCameraTransformElememnt(1);
    const auto view = set->lockedCameraList[1].cameraTransformList[0];
    set->removeAllCameraTriggers(1, 0);
    set->addLockedCameraPivot(1, 0);
    set->addLockedCameraPivot2_5d(1, 0);
    for (float z : {0, 9, 4}) {
        set->addWaypoint(1, 0);
        view->waypointList.last()->setPosition({3, 0, z});
    }
    // Index 1 is the waypoint at z 9, which leaves those at z 0 and 4 for the rail.
    set->removeWaypoint(1, 0, 1, true);
    view->followPlayerPosition = view->useWaypoints = view->use2_5dView = true;
    lock(view);
    step(3);
    EXPECT_TRUE(isNear(pivot(), {3, 0, -1}, 0.05f));

    DebugDraw::setShown(true);
    const auto drawn = [&] {
        step(2);
        return DebugDraw::shapeFor(rig->mainCamera->view()).positions.size();
    };
    // This count, taken with the set's own drawing switched off, is the baseline. A larger one
    // afterwards can only come from the set's gizmos.
    const auto byRig = drawn();
    set->showGizmo = set->showGizmoOnPlaying = set->showWaypointList = view->useBoundToFollowPlayer = true;
    EXPECT_GT(drawn(), byRig);

    // The view in use is left before its zone is taken away.
    unlock(zone());
    set->removeCameraZone(1, true);
    // `view` outlives the zone because it is held here, but the nodes it refers to have been
    // removed with it.
    EXPECT_FALSE(view->waypointList[0] || view->lookDirection2_5d);
}

TEST_F(LockedCameraTest, ACameraWithoutItsNodesIsNamedByFileAndField) {
    make(R"({"name": "Cameras", "components": {"lockedCameraSystem": {
        "lockedCameraList": [{"name": "Hall", "cameraTransformList": [{"name": "Door"}]}]}}})");
    step();
    // Entries in the message are named by their "name", here Hall and Door, and not by index. Each
    // of the two fields gets a warning of its own.
    for (const char* field : {"axis", "cameraPosition"})
        EXPECT_TRUE(warned(fmt::format(R"(scenes/{}.json: "Cameras": )"
                                       R"(lockedCameraSystem.lockedCameraList["Hall"].cameraTransformList["Door"].{} )"
                                       "names no node",
                                       Scenes::currentName(), field)))
            << field;
}

} // namespace
} // namespace game
