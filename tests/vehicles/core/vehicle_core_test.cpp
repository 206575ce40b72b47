/*
 * Builds a small van of three linked objects and checks its shared core: health, boost, fuel,
 * damage, weak spots, fire, self-destruction, knocks, regeneration and the end of the wreck.
 * makeVehicle adds a test's own fields to the core's record, makes the authoring call and runs one
 * frame, so the core it returns has its parts gathered and has started. Tests call the core and
 * read its amounts directly, stepping the game where time matters. Changes of the driven state
 * reach the counting controller through a wired event, and damage to a part goes through its
 * receiver, which scales it, to the core.
 */
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "support/game_test.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/counting_controller.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

namespace {

// The vehicle is built by each test and not by a constructor, because many settings have to be in
// the record before the first frame. Table tests build a new one for each row, so no damage
// carries over.
class VehicleCore : public GameTest {
protected:
    /// The three objects of a vehicle below one root: seats on the root, the body with a wheel and a lamp, the camera.
    Ref<vehicleHUDManager> makeVehicle(const std::string& coreFields = "") {
        // The extra fields are pasted in behind the last field of the core's record, so the string
        // must start with a comma, as in , "usedByAI": true. An empty string leaves the record as
        // it stands.
        const auto root = make(R"({"name": "Van",
            "components": {"IKDrivingSystem": {"vehicle": "Body", "HUDManager": "Body", "vehicelCameraSceneObject": "View",
                                               "vehicleCameraManager": "View"}},
            "children": [
              {"name": "View", "children": [{"name": "Pivot", "children": [{"name": "Camera"}]}],
               "components": {"vehicleCameraController": {"vehicle": "../Body", "hudManager": "../Body",
                 "IKDrivingManager": "..", "mainRigidbody": "../Body", "currentStateName": "Third Person",
                 "vehicleCameraStates": [{"name": "Third Person", "pivotTransform": "Pivot",
                                          "cameraTransform": "Pivot/Camera", "enabled": true}]}}},
              {"name": "Body", "components": {
                 "RigidBody": {"mass": 1000, "useGravity": false}, "BoxCollider": {"size": [2, 1, 4]},
                 "countingController": {},
                 "vehicleHUDManager": {"healthAmount": 100, "boostAmount": 50, "fuelAmount": 40, "boostUseRate": 10,
                                       "fuelUseRate": 10, "timeToFadePieces": 1, "IKDrivingManager": "..",
                                       "vehicleCameraManager": "../View", "mainRigidbody": ".",
                                       "changeVehicleStateEvent": [[".", "countingController.changeVehicleState"]] )" +
                               coreFields + R"(}},
               "children": [
                 {"name": "Wheel", "position": [1, 0, 1.5],
                  "components": {"SphereCollider": {"radius": 0.4}, "vehicleDamageReceiver": {"damageMultiplier": 2}}},
                 {"name": "Pump", "components": {"SphereCollider": {"trigger": true}, "useInventoryObject": {}}},
                 {"name": "Lamp", "position": [0, 1, 2], "components": {"MeshRenderer": {"mesh": "cube", "materials": [{}]}}}]},
              {"name": "Fire", "children": [{"name": "Flames", "components": {"ParticleEmitter": {"startSize": 1}}}]}]})");
        const auto core = root->find("Body")->get<vehicleHUDManager>();
        // This call gives the damage receivers their core and gathers the fire's emitters. It
        // comes before the step so that the first frame finds them in place.
        core->setVehicleParts();
        step();
        return core;
    }

    static Ref<countingController> controllerOf(Ref<vehicleHUDManager> core) {
        return core->object->get<countingController>();
    }
};

TEST_F(VehicleCore, BoostAndFuelAreSpentOnlyWhileUsedAndNeverBelowZero) {
    const auto core = makeVehicle(R"(, "vehicleUseFuel": true)");
    EXPECT_FALSE(core->useBoost(false));
    EXPECT_EQ(core->boostAmount, 50);
    EXPECT_TRUE(core->useBoost(true));
    EXPECT_NEAR(core->boostAmount, 50 - 10.0f / 60, 1e-4f) << "boostUseRate a second, for one frame";

    // Taking 80 from the 49.8 left stops at zero.
    core->removeEnergy(80);
    EXPECT_EQ(core->boostAmount, 0);
    EXPECT_FALSE(core->useBoost(true));
    core->infiniteBoost = true;
    EXPECT_FALSE(core->useBoost(false));
    EXPECT_TRUE(core->useBoost(true));
    EXPECT_EQ(core->boostAmount, 50) << "infinite boost refills to the maximum";

    // This leaves 0.05 in the tank, less than the 10 / 60 = 0.17 that one frame uses. The amount
    // stops at 0 and the call still returns true; the next one returns false.
    core->removeFuel(39.95f);
    EXPECT_TRUE(core->useFuel()) << "the call that empties the tank still counts";
    EXPECT_EQ(core->fuelAmount, 0);
    EXPECT_FALSE(core->useFuel());
    EXPECT_FALSE(core->hasFuel());
    core->getFuel(100);
    EXPECT_EQ(core->fuelAmount, 40) << "a refill stops at the maximum";
    EXPECT_EQ(core->auxFuelAmount, 40);
}

TEST_F(VehicleCore, TheRefuellingPointIsOpenOnlyWhileTheTankIsNotFull) {
    const auto core =
        makeVehicle(R"(, "vehicleUseFuel": true, "gasTankSceneObject": "Pump", "gasTankManager": "Pump")");
    const auto pump = core->object->find("Pump")->get<Collider>();
    EXPECT_FALSE(pump->isEnabled()) << "a full tank at the start";
    core->removeFuel(10);
    EXPECT_TRUE(pump->isEnabled());
    // 30 + 15 would be 45, but the amount stops at the maximum of 40. The tank then counts as
    // full, and the point closes within the same call, without a step.
    core->getFuel(15);
    EXPECT_EQ(core->fuelAmount, 40);
    EXPECT_FALSE(pump->isEnabled());
}

TEST_F(VehicleCore, AVehicleWithoutFuelUseAlwaysRuns) {
    const auto core = makeVehicle();
    // Without vehicleUseFuel the amount is not looked at, so an empty tank does not stop the
    // vehicle.
    core->fuelAmount = 0;
    EXPECT_TRUE(core->useFuel());
    core->removeFuel(10);
    EXPECT_EQ(core->fuelAmount, 0);
}

TEST_F(VehicleCore, AProjectileHurtsOnceUntilThreeSecondsAfterTheLastDamage) {
    const auto core = makeVehicle();
    const auto bullet = createObject("Bullet");
    // The core remembers the projectile object, so the second call with the same bullet is dropped
    // and health stays at 90.
    core->setDamage(10, Vec3::forward, Vec3::zero, nullptr, bullet, false, false);
    core->setDamage(10, Vec3::forward, Vec3::zero, nullptr, bullet, false, false);
    EXPECT_EQ(core->healthAmount, 90);
    core->setDamage(10, Vec3::forward, Vec3::zero, nullptr, bullet, true, false);
    EXPECT_EQ(core->healthAmount, 80) << "constant damage is not counted";
    // The wait is just over the three seconds, after which the remembered projectiles are
    // forgotten and the same bullet hurts again.
    stepSeconds(3.1f);
    core->setDamage(10, Vec3::forward, Vec3::zero, nullptr, bullet, false, false);
    EXPECT_EQ(core->healthAmount, 70);

    // Neither an invincible vehicle nor an amount of zero or less may change health. Every row
    // uses a new projectile, so that it is not the rule against repeats that turns the damage
    // away.
    for (const auto& [invincible, amount] : {std::pair{true, 10.0f}, {false, 0.0f}, {false, -5.0f}}) {
        core->invincible = invincible;
        core->setDamage(amount, Vec3::forward, Vec3::zero, nullptr, createObject("Shot"), false, false);
        EXPECT_EQ(core->healthAmount, 70);
    }
}

TEST_F(VehicleCore, AKillIsNotHeldBackByDamageTheVehicleDidItself) {
    const auto core = makeVehicle();
    core->damageVehicle(10);
    // The vehicle passes itself as the projectile, so this second call within three seconds is
    // dropped. destroyVehicle has to get past that same memory to kill.
    core->damageVehicle(10);
    EXPECT_EQ(core->healthAmount, 90) << "its own body counts as a projectile";
    core->destroyVehicle();
    EXPECT_TRUE(core->destroyed);
    EXPECT_EQ(core->healthAmount, 0);

    core->getHealth(50);
    core->getEnergy(50);
    core->getFuel(50);
    EXPECT_EQ(core->healthAmount, 0) << "a wreck takes no gifts";
    EXPECT_EQ(core->boostAmount, 50);
}

TEST_F(VehicleCore, ASecondSelfDestructRequestCancelsTheCountdown) {
    const auto core = makeVehicle(R"(, "selfDestructDelay": 1)");
    core->activateSelfDestruction();
    stepSeconds(0.5f);
    core->activateSelfDestruction(); // Whatever canStopSelfDestruction says: it is not consulted.
    EXPECT_FALSE(core->selfDestructionActivated);
    // The first request would have gone off 1 s after it was made. This wait ends at 1.5 s, so a
    // countdown that was still running would show.
    stepSeconds(1);
    EXPECT_FALSE(core->destroyed);

    // The damage puts the vehicle itself among the remembered projectiles before the countdown
    // kills it.
    core->damageVehicle(10);
    core->selfDestructDelay = 0;
    core->activateSelfDestruction();
    EXPECT_FALSE(core->destroyed) << "a wait of none still lasts a frame";
    step();
    EXPECT_TRUE(core->destroyed) << "and the damage it did itself does not hold the kill back";
}

TEST_F(VehicleCore, FireShowsAtOrBelowItsShareOfHealthAndGrowsWithEachHit) {
    const auto core = makeVehicle(R"(, "damageParticles": "../Fire", "healthPercentageDamageParticles": 30)");
    const auto flames = core->object->parent()->find("Fire/Flames")->get<ParticleEmitter>();
    ASSERT_EQ(core->fireParticles.size(), 1) << "gathered by the authoring call";
    // Each hit needs a projectile of its own, or the core would drop all but the first.
    const auto hit = [&](float amount) {
        core->setDamage(amount, Vec3::forward, Vec3::zero, nullptr, createObject("Shot"), false, false);
    };
    hit(60);
    EXPECT_FALSE(flames->object->isActive()) << "40 of 100 is above 30 %";

    // Health is now exactly 30 of 100, and the share itself counts as low enough. The hit that
    // lights the fire also feeds it: 1 + 10 * 0.05 = 1.5, and the next one makes it 2. The earlier
    // hit of 60 added nothing.
    hit(10);
    EXPECT_TRUE(flames->object->isActive() && flames->loop);
    hit(10);
    EXPECT_FLOAT_EQ(flames->startSize, 2) << "0.05 m for each hit point taken";
    core->getHealth(5);
    EXPECT_FLOAT_EQ(flames->startSize, 1.75f) << "and for each one healed";
    // Health goes from 25 to 45, past the share of 30. Only looping ends, so flames already in the
    // air can burn out, and the size stays as it was.
    core->getHealth(20);
    EXPECT_FALSE(flames->loop) << "above the share again, it dies out";
    EXPECT_FLOAT_EQ(flames->startSize, 1.75f);

    core->destroyVehicle();
    EXPECT_FALSE(flames->object->isActive());
}

TEST_F(VehicleCore, AHardKnockHurtsTheVehicleAndWhatItHitsAboveTheirThresholds) {
    struct Case {
        const char* name;
        const char* coreFields;
        float knock;     ///< m/s, the contact's relative speed.
        float ownSpeed;  ///< m/s of the vehicle itself.
        float ownHealth; ///< Of 100, after the knock.
        float hitHealth; ///< Of the vehicle it hit, of 100.
    };
    // A knock must be faster than 10 m/s to count. The vehicle then takes the full speed as
    // damage, while the multiplier of 0.5 applies to what it hits.
    const char* hurtBySpeed = R"(, "receiveDamageFromCollision": true, "minVelocityToDamageCollision": 10,
                                   "useCurrentVelocityAsDamage": true, "damageMultiplierOnCollision": 0.5)";
    // Both limits are exclusive: a knock of 10 at an own speed of 20 hurts neither side. The set
    // amount gives 8 * 2 = 16, leaving 84. In the last row the vehicle loses 30, and the other one
    // 30 * 0.5 = 15, though its own record does not turn collision damage on.
    for (const Case& row : std::vector<Case>{
             {"at the thresholds nothing happens", hurtBySpeed, 10, 20, 100, 100},
             {"its own damage is the knock's speed", hurtBySpeed, 15, 0, 85, 100},
             {"or its set amount, scaled",
              R"(, "receiveDamageFromCollision": true, "defaultDamageCollision": 8, "collisionDamageMultiplier": 2)",
              15, 0, 84, 100},
             {"what it hits, when it moves fast, takes the speed by the multiplier", hurtBySpeed, 30, 25, 70, 85}}) {
        const auto core = makeVehicle(row.coreFields);
        const auto other = makeVehicle();
        core->mainRigidbody->setVelocity({0, 0, row.ownSpeed});
        // The contact is made by hand and passed straight to the handler, so the speeds are
        // exactly the row's and no physics step changes them. The damage comes from the length of
        // the relative velocity, so its minus sign does not matter.
        const Contact knock{.collider = other->object->get<Collider>(),
                            .object = other->object,
                            .ownCollider = core->object->get<Collider>(),
                            .relativeVelocity = {0, 0, -row.knock},
                            .points = {{.point = core->object->position() + Vec3{0, 0, 2}, .normal = {0, 0, -1}}}};
        core->onContactEnter(knock);
        EXPECT_EQ(core->healthAmount, row.ownHealth) << row.name;
        EXPECT_EQ(other->healthAmount, row.hitHealth) << row.name;
        destroyNow(core->object->parent());
        destroyNow(other->object->parent());
    }
}

TEST_F(VehicleCore, WeakSpots) {
    using Spot = vehicleHUDManager::damageReceiverInfo;
    struct Case {
        const char* name;
        // Changes the spot after the common values are set, so a row names only what differs.
        std::function<void(Spot&)> setUp;
        float hit;
        float healthLeft;
        float spotHealthLeft;
        bool emptied;
    };
    // In the first row a hit of 5 kills outright; in the second it is below the minimum of 10 and
    // counts as plain damage, 100 - 5 = 95. In the third the spot goes to 30 - 40 = -10, and that
    // kills a vehicle which would have kept 60. In the last the hit kills by itself, so the spot's
    // 30 are not touched.
    for (const Case& row : std::vector<Case>{
             {"one shot", [](Spot& spot) { spot.killedWithOneShoot = true; }, 5, 0, 30, false},
             {"one shot needs more",
              [](Spot& spot) {
                  spot.killedWithOneShoot = spot.needMinValueToBeKilled = true;
                  spot.minValueToBeKilled = 10;
              },
              5, 95, 30, false},
             {"the spot's own health runs out",
              [](Spot& spot) { spot.useHealthAmountOnSpot = spot.killCharacterOnEmtpyHealthAmountOnSpot = true; }, 40,
              0, -10, true},
             {"a hit of the whole health leaves the spot alone", [](Spot& spot) { spot.useHealthAmountOnSpot = true; },
              100, 0, 30, false}}) {
        const auto core = makeVehicle(R"(, "useWeakSpots": true)");
        // Fills the list of spots from the parts that have a receiver. The wheel is the only such
        // part, so it is entry 0.
        core->getAllDamageReceivers();
        const auto spot = core->advancedSettings.damageReceiverList[0];
        spot->healhtAmountOnSpot = 30;
        spot->sendFunctionWhenDamage = true;
        row.setUp(*spot);
        int spotEvents = 0;
        spot->damageFunction.wire(controllerOf(core), "changeVehicleState"); // It fires only with a listener wired.
        spot->damageFunction.subscribe(core, [&] { ++spotEvents; });

        // The hit is placed at the wheel and the last argument is true, so the core finds the spot
        // by position. The call does not pass through the wheel's receiver, and its multiplier of
        // 2 does not apply.
        core->setDamage(row.hit, Vec3::forward, core->object->find("Wheel")->position(), nullptr, createObject("Shot"),
                        false, true);
        EXPECT_EQ(core->healthAmount, row.healthLeft) << row.name;
        EXPECT_EQ(spot->healhtAmountOnSpot, row.spotHealthLeft) << row.name;
        EXPECT_EQ(spot->healthAmountOnSpotEmtpy, row.emptied) << row.name;
        // The spot's event comes once for each hit, also when that hit kills the vehicle.
        EXPECT_EQ(spotEvents, 1) << row.name;
        // After the hit no spot may stay selected, or the next damage could be put down to it.
        EXPECT_EQ(core->lastWeakSpotIndex, -1);
        destroyNow(core->object->parent());
    }
}

TEST_F(VehicleCore, APartPassesDamageOnScaledAndEverythingElseAsItIs) {
    const auto core = makeVehicle();
    const auto wheel = core->object->find("Wheel")->get<vehicleDamageReceiver>();
    ASSERT_EQ(wheel->getHUDManager(), core) << "set by the authoring call";
    // The wheel's multiplier of 2 turns 10 into 20. The healing below goes through the same part
    // but stays at 5.
    wheel->setDamage(10, Vec3::forward, Vec3::zero, nullptr, createObject("Shot"), false, false);
    EXPECT_EQ(core->healthAmount, 80);
    wheel->setHeal(5);
    EXPECT_EQ(core->healthAmount, 85);
    // Starts at once and runs for 0.5 s: the ticks fall at 0.2 and 0.4 s, and a third at 0.6 s
    // would come after the end.
    wheel->setDamageTargetOverTimeState(0, 0.5f, 10, 0.2f, false);
    stepSeconds(0.6f);
    EXPECT_EQ(core->healthAmount, 65) << "two ticks of 10 in half a second, one every 0.2 s, unscaled";
}

TEST_F(VehicleCore, AWreckFadesAndTakesItsThreeObjectsWithIt) {
    const auto core = makeVehicle();
    const auto root = core->object->parent();
    const auto lamp = core->object->find("Lamp");
    core->destroyVehicle();
    EXPECT_TRUE(controllerOf(core)->disabled) << "the seats tell the controller";
    EXPECT_TRUE(core->mainRigidbody->isKinematic());
    EXPECT_TRUE(lamp->get<RigidBody>()) << "the lamp flies off as debris";
    // The lamp has the vehicle's only renderer. Its shader must be a see-through one for the
    // fading to be visible.
    ASSERT_EQ(core->rendererParts.size(), 1);
    EXPECT_EQ(core->rendererParts[0]->shader, Shader::seeThrough);

    // One second of waiting and five of fading end 6 s after the kill. At 5 s the root still
    // exists; at 6.2 s it is gone, and the reference to it turns false.
    stepSeconds(core->timeToFadePieces + 4);
    EXPECT_TRUE(root) << "5 s of fading after the wait";
    stepSeconds(1.2f);
    EXPECT_FALSE(root);
}

TEST_F(VehicleCore, RegenerationRunsOnlyWhileDriven) {
    const auto core = makeVehicle(R"(, "regenerateHealth": true, "regenerateHealthTime": 1, "regenerateHealthAmount": 5,
                                     "regenerateBoost": true, "constantBoostRegenerate": true,
                                     "regenerateBoostSpeed": 6)");
    core->damageVehicle(20);
    core->removeEnergy(30);
    // The wait for health runs out here while nobody drives, so the first 5 points come as soon as
    // driving starts. Over the next 2.5 s that makes three steps, 80 + 3 * 5 = 95, while boost
    // gains 2.5 * 6 = 15.
    stepSeconds(2.5f);
    EXPECT_EQ(core->healthAmount, 80);
    EXPECT_EQ(core->boostAmount, 20);

    core->isBeingDriven = true;
    stepSeconds(2.5f);
    EXPECT_EQ(core->healthAmount, 95) << "a step of 5 at once, the wait being over, then one a second";
    EXPECT_NEAR(core->boostAmount, 35, 0.5f) << "6 a second";
}

TEST_F(VehicleCore, AnAIVehicleIsDrivenFromTheStart) {
    const auto core = makeVehicle(R"(, "usedByAI": true)");
    EXPECT_TRUE(core->isVehicleBeingDriven());
    // The change is made in the first frame, inside makeVehicle, and reaches the controller once
    // through the wired event.
    EXPECT_EQ(controllerOf(core)->stateChanges, 1);
}

} // namespace
} // namespace game
