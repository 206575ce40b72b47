/*
 * Plays a manned turret through key presses and mouse movement and checks the outcome on the live
 * scene. The fixture opens the scene and keeps references to the turret's parts; the firing tests
 * then call getIn, step to their weapon with nextWeapon, aim with lookAt where it matters, and
 * fire. They rely on the weapon order Cannon, Homing, Laser, Mortar, so a weapon put in between
 * shifts their counts of nextWeapon calls.
 */
#include "camera/rig/player_camera.h"
#include "damage/health/health.h"
#include "damage/props/explosive_barrel.h"
#include "hud/markers/player_screen_objectives_system.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/play_test.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/turret/turret_controller.h"
#include "vehicles/weapons/vehicle_laser.h"
#include "vehicles/weapons/vehicle_weapon_system.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/firing/shot_steps.h"

namespace game {
namespace {

/// The garage's turret station with the player beside the turret, played by keys and the mouse. Straight ahead, at the
/// height of the turret's view, stand a target board and, on a tower, a dummy.
/// KEEP_TURRET_PICTURES=FOLDER keeps a picture of each moment worth looking at.
class TurretPlay : public PlayTest {
protected:
    void SetUp() override {
        // The tower's box is centred at 1.2 and is 2.4 tall, so its top lies at 2.4, where the
        // dummy is placed. The board's 1000 health leaves room for many hits, since the tests
        // measure damage as a difference.
        openObjects(R"([{"template": "managers"}, {"template": "sky/morning"},
            {"template": "yard/box", "name": "Ground", "position": [0, -0.5, 0], "scale": [90, 1, 90],
             "with": {"colour": "#9aa3b5"}},
            {"template": "player/players", "children": [
              {"template": "yard/player", "name": "Player 1", "position": [0, 0, -6.4]}]},
            {"include": ["garage/turret"]},
            {"template": "yard/box", "name": "Board", "position": [-3, 3.6, 14], "scale": [2.5, 2.5, 0.3],
             "with": {"colour": "#e2692a"}, "components": {"health": {"healthAmount": 1000}}},
            {"template": "yard/box", "name": "Tower", "position": [3, 1.2, 14], "scale": [1.5, 2.4, 1.5]},
            {"template": "damage/dummy", "name": "Lookout", "position": [3, 2.4, 14], "rotation": [0, 180, 0]}])");
        turret = at("Turret/Turret");
        core = turret->find("Body")->get<vehicleHUDManager>();
        guns = turret->find("Body")->get<vehicleWeaponSystem>();
        head = turret->find("Body/Head");
        rig = turret->find("Camera Rig")->get<vehicleCameraController>();
        eye = at("Players/Player 1")->find("**/Main Camera")->get<Camera>();
        stepSeconds(1);
    }

    void getIn() {
        press("E");
        stepSeconds(0.7f);
        // A failed ASSERT returns from this helper alone; the test that called it runs on.
        ASSERT_TRUE(core->isVehicleBeingDriven());
    }
    /// Turns the view onto a point with the mouse, as a player does, a little at a time. A pixel of the mouse turns
    /// the rig's view by about a degree.
    void lookAt(Vec3 point) {
        for (int frame = 0; frame < 120; ++frame) {
            // The offset is measured anew each frame in the camera's own axes, so the loop
            // corrects itself even where a pixel is not quite a degree. For a point 50 degrees to
            // the right it sends 20, 20 and then about 10.
            const Vec3 local = eye->object->directionToLocal(point - eye->object->position());
            const int yawOff = roundToInt(std::atan2(local.x, local.z) * 57.3f);
            const int pitchOff = roundToInt(std::atan2(-local.y, std::hypot(local.x, local.z)) * 57.3f);
            // Rounding ends the turn once both angles are within about half a degree; after 120
            // frames the helper returns wherever the view has got to.
            if (yawOff == 0 && pitchOff == 0) return;
            // Pitch is positive when the point lies below the view, and the mouse's vertical count
            // runs the other way, hence the minus.
            drive("mouse by {} {}", clampInt(yawOff, -20, 20), clampInt(-pitchOff, -20, 20));
            step();
        }
    }
    void nextWeapon() {
        press("Q");
        step();
    }
    void keep(const std::string& name) {
        if (const char* folder = std::getenv("KEEP_TURRET_PICTURES")) drive("shot {}/{}.png", folder, name);
    }
    float boardHealth() const { return at("Board")->get<health>()->getCurrentHealthAmount(); }
    float headYaw() const { return deltaAngle(0, head->localEulerAngles().y); }

    Ref<SceneObject> turret;
    Ref<vehicleHUDManager> core;
    Ref<vehicleWeaponSystem> guns;
    Ref<SceneObject> head;
    Ref<vehicleCameraController> rig;
    Ref<Camera> eye;
};

TEST_F(TurretPlay, TheDriverLooksRoundCyclesTheViewsAndZooms) {
    getIn();
    EXPECT_EQ(eye->object->parent(), rig->getCurrentCameraTransform()) << "the player sees through the rig";
    const float yawBefore = rig->object->eulerAngles().y;
    for (int frame = 0; frame < 10; ++frame) {
        drive("mouse by 30 0");
        step();
    }
    // The difference is taken the shorter way round, so a heading that passes 360 does not spoil
    // the comparison.
    EXPECT_GT(std::abs(deltaAngle(yawBefore, rig->object->eulerAngles().y)), 5);
    keep("looking");

    press("V");
    step();
    EXPECT_EQ(rig->currentStateName, "First Person");
    EXPECT_EQ(eye->object->parent(), rig->getCurrentCameraTransform());
    press("Z");
    stepSeconds(1);
    EXPECT_TRUE(rig->usingZoomOn);
    EXPECT_NEAR(eye->fieldOfView, rig->currentState.zoomFovValue, 0.5f);
    keep("zoomed");
    press("Z");
    stepSeconds(1);
    EXPECT_NEAR(eye->fieldOfView, rig->originalCameraFov, 0.5f);
    press("V");
    step();
    EXPECT_EQ(rig->currentStateName, "Third Person");
}

TEST_F(TurretPlay, LeftAndRightTurnTheHeadAtItsRate) {
    getIn();
    const auto controller = turret->find("Body")->get<turretController>();
    const float before = headYaw();
    drive("key D down");
    step(30);
    drive("key D up");
    // The movement axis eases in, so the turn is somewhat under 30 frames at full rate.
    const float turned = deltaAngle(before, headYaw());
    EXPECT_GT(turned, 10);
    // The speed counts as degrees a frame here: at 2, thirty frames could turn the head by 60 at
    // most, and the 0.1 covers rounding.
    EXPECT_LE(turned, 30 * controller->settings.rotationSpeed + 0.1f);
    keep("turned");
}

TEST_F(TurretPlay, TheCannonStrikesByRayFromBothMusclesAndReloadsItself) {
    getIn();
    lookAt(at("Board")->position());
    const float before = boardHealth();
    press("Mouse0");
    // A ray needs no flight time, so two frames are enough to see the damage.
    step(2);
    const auto cannon = guns->currentWeapon;
    EXPECT_EQ(cannon->Name, "Cannon");
    EXPECT_NEAR(before - boardHealth(), 2 * cannon->projectileDamage, 0.01f) << "one hit from each muzzle";
    keep("cannon");

    // Held, it fires until the clip is empty; the next press reloads from the reserve.
    drive("key Mouse0 down");
    stepSeconds(2);
    drive("key Mouse0 up");
    EXPECT_LE(cannon->clipSize, 0);
    press("Mouse0");
    EXPECT_TRUE(stepUntil([&] { return cannon->clipSize == cannon->ammoPerClip; }, 3)) << "reloaded";
    // The clip was empty, so the reload takes a whole one from a reserve that starts at 40: a clip
    // of 10 would leave 30.
    EXPECT_EQ(cannon->remainAmmo, 40 - cannon->ammoPerClip);
}

TEST_F(TurretPlay, AHeldHomingLockSendsAMissileAtTheDummyOnRelease) {
    getIn();
    nextWeapon();
    ASSERT_EQ(guns->currentWeapon->Name, "Homing");
    // The dummy's position is its base, at 2.4 on the tower's top; adding 1.2 aims at 3.6, the
    // height of the board's centre.
    lookAt(at("Lookout")->position() + Vec3::up * 1.2f);
    drive("key Mouse0 down");
    step(10);
    ASSERT_EQ(guns->locatedEnemies.size(), 1) << "the dummy is locked once";
    // Kept before the release, so that the missile's target is compared with what was locked and
    // not with a list that firing may change.
    const Ref<SceneObject> locked = guns->locatedEnemies[0];
    EXPECT_TRUE(locked->isInside(at("Lookout")));
    drive("key Mouse0 up");
    step(2);
    const auto missiles = findAllComponents<projectileSystem>();
    ASSERT_EQ(missiles.size(), 1) << "the second muzzle has no lock";
    EXPECT_EQ(missiles[0]->currentProjectileInfo.target, locked);
    // 100 is taken as the dummy's full health, so any loss counts; the missile has four seconds to
    // arrive.
    EXPECT_TRUE(stepUntil([&] { return at("Lookout")->get<health>()->getCurrentHealthAmount() < 100; }, 4))
        << "the missile finds the dummy";
    keep("homing");
}

TEST_F(TurretPlay, AVehiclesLockMarksItsTargetWithoutTintingIt) {
    // The board stands in for a target whose own renderer would take the marker's colour.
    getIn();
    const Ref<Renderer> board = at("Board")->get<Renderer>();
    const Color before = board->materialAt(0).color;
    shot::markLockedTarget(guns->playerScreenObjectivesManager, at("Board"), "Homing Located Enemy",
                           shot::LockTint::none);
    EXPECT_EQ(board->materialAt(0).color, before);
    EXPECT_TRUE(guns->playerScreenObjectivesManager->objectAlreadyOnList(at("Board"))) << "the marker is there";

    // A hand weapon's lock does tint it: the two differ only in that.
    guns->playerScreenObjectivesManager->removeElementFromListByPlayer(at("Board"));
    // The removal just above unmarks the board, so this marking starts afresh; leaving out the
    // last argument selects the default, which tints.
    shot::markLockedTarget(guns->playerScreenObjectivesManager, at("Board"), "Homing Located Enemy");
    EXPECT_NE(board->materialAt(0).color, before);
}

TEST_F(TurretPlay, TheLaserBurnsTheBoardEveryFrameWhileFireIsHeld) {
    getIn();
    nextWeapon();
    nextWeapon();
    ASSERT_EQ(guns->currentWeapon->Name, "Laser");
    lookAt(at("Board")->position());
    const auto beam = turret->find("**/Laser Beam")->get<vehicleLaser>();
    const float before = boardHealth();
    const int clip = guns->currentWeapon->clipSize;
    drive("key Mouse0 down");
    step(60);
    keep("laser");
    EXPECT_TRUE(beam->working);
    drive("key Mouse0 up");
    step();
    EXPECT_FALSE(beam->working);
    // Sixty frames should burn sixty times the damage of one; the slack of two covers the frames
    // in which fire starts and stops.
    EXPECT_NEAR(before - boardHealth(), 60 * beam->laserDamage, 2 * beam->laserDamage);
    EXPECT_NEAR(clip - guns->currentWeapon->clipSize, 60, 2) << "a unit a frame";
}

TEST_F(TurretPlay, TheMortarLobsABarrel) {
    getIn();
    for (int i = 0; i < 3; ++i)
        nextWeapon();
    ASSERT_EQ(guns->currentWeapon->Name, "Mortar");
    // Counted first because the scene may hold barrels of its own: the test asks for one more, not
    // for exactly one.
    const int barrels = findAllComponents<explosiveBarrel>().size();
    press("Mouse0");
    stepSeconds(0.3f);
    const auto all = findAllComponents<explosiveBarrel>();
    ASSERT_EQ(all.size(), barrels + 1);
    // Relies on findAllComponents listing the newest barrel last.
    const Ref<SceneObject> lobbed = all.last()->object;
    EXPECT_FALSE(lobbed->isInside(turret)) << "thrown off the muzzle";
    // A fall from rest reaches only about 3 m/s in 0.3 seconds under ordinary gravity, so a speed
    // above 5 means that the barrel was thrown, not dropped.
    EXPECT_GT(lobbed->get<RigidBody>()->velocity().length(), 5);
    keep("mortar");
}

} // namespace
} // namespace game
