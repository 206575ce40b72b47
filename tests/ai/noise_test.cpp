/*
 * Checks that a noise draws a ring, runs its events and reaches a listening guard, whether it is
 * played by name from a list or made by a box that lands. Each test first calls `openNoises`,
 * which builds the scene, fetches the brain and counter that the checks read, and steps past the
 * time in which the brain is deaf. Results are then read from three places: the children of the
 * ring parent, the counter's runs and the walker's target.
 */
#include "ai/ai_on_floor.h"
#include "ai/brain/find_objectives_system.h"
#include "ai/noise/noise_system.h"
#include "devices/noise/custom_noise_system.h"
#include "platform/physics/physics.h"

namespace game {

/// Counts the runs of an event list.
class noiseEventCounter : public Component {
public:
    int runs = 0;
    void count() { ++runs; }
};
// Registering `count` lets a scene name it as text, as in the event entry ["/Counter", "count"].
COMPONENT(noiseEventCounter, METHODS(count), CODE_ONLY(runs));

namespace {

/// The guard of `AIOnFloor`, deaf no more, with a ring service whose rings are counted, and an impact table of a
/// silent and a loud surface unless `withImpacts` is false.
class Noises : public AIOnFloor {
protected:
    // `more` is pasted in as further scene objects, so it must be JSON objects parted by commas,
    // with none at the start or end.
    void openNoises(const std::string& more = "", bool withImpacts = true) {
        // The order matters: `dropBox` refers to Carpet as index 0 and Tin as index 1.
        const std::string impacts = R"({"name": "Impacts", "components": {"decalManager": {"impactListInfo": [
                  {"name": "Carpet", "useNoise": false}, {"name": "Tin", "useNoise": true}]}}}, )";
        open(R"({"name": "Rings", "components": {"noiseMeshSystem": {"noiseMeshTemplate": "Ring"}},
                 "children": [{"name": "Ring", "active": false, "scale": [0.1, 0.1, 0.1]}]}, )" +
             (withImpacts ? impacts : "") + R"({"name": "Counter", "components": {"noiseEventCounter": {}}})" +
             (more.empty() ? "" : ", " + more));
        brain = guard->get<findObjectivesSystem>();
        counter = at("Counter")->get<noiseEventCounter>();
        stepSeconds(2.1f); // A brain hears nothing in its first 2 s, as after a fight.
    }
    /// A box that makes noise when it lands, dropped from `height` onto `surface` ("" for the bare floor).
    Ref<noiseSystem> dropBox(float height, const std::string& surface, bool once = false) {
        // The pad's centre is at 0.05 and it is 0.1 thick, so its top lies at y = 0.1. Any name
        // but Carpet gives Tin's index.
        if (!surface.empty())
            make(fmt::format(R"({{"name": "Pad", "position": [3, 0.05, 3], "components": {{
                "BoxCollider": {{"size": [2, 0.1, 2]}}, "decalTypeInformation": {{"impactDecalIndex": {}}}}}}})",
                             surface == "Carpet" ? 0 : 1));
        // Half the box is 0.2, so its underside starts at 0.1 + `height`, which is exactly
        // `height` above the pad. Without a pad it falls 0.1 m more to reach y = 0.
        return make(fmt::format(R"({{"name": "Box", "position": [3, {}, 3], "components": {{
        "RigidBody": {{}}, "BoxCollider": {{"size": [0.4, 0.4, 0.4]}},
        "noiseSystem": {{"useNoise": true, "noiseRadius": 12, "noiseExpandSpeed": 3, "useNoiseDetection": true,
          "noiseDetectionLayer": ["Enemy"], "usedOnRigidbody": true, "useRigidbodyCollisionSpeed": true,
          "maxCollisionSpeedValue": 2, "enableOnlyUsedByPlayer": {}}}}}}})",
                                0.3f + height, once))
            ->get<noiseSystem>();
    }
    int ringCount() const { return at("Noise Mesh Parent")->children().size(); }
    // Hearing shows as the walker heading for the brain's own empty transform instead of a
    // character.
    bool heard() const { return walker->currentTarget == brain->emptyTargetPositionTransform; }

    Ref<findObjectivesSystem> brain;
    Ref<noiseEventCounter> counter;
};

TEST_F(Noises, ANamedNoiseMakesEveryEnabledEntryOfItsNameAndSkipsDisabledOnes) {
    // Both Ring entries count on the same counter, so a disabled one that ran would show as one
    // run too many.
    openNoises(R"({"name": "Bell", "position": [4, 0, 4], "components": {"customNoiseSystem": {"noiseStateInfoList": [
        {"Name": "Ring", "useNoise": true, "noiseRadius": 10, "noiseExpandSpeed": 4, "useNoiseDetection": true,
         "noiseDetectionLayer": ["Enemy"], "useNoiseEvent": true, "noiseEvent": [["/Counter", "count"]]},
        {"Name": "Ring", "stateEnabled": false, "useNoise": true, "useNoiseEvent": true,
         "noiseEvent": [["/Counter", "count"]]},
        {"Name": "Chime", "useNoise": true, "noiseRadius": 10, "useNoiseEvent": true,
         "noiseEvent": [["/Counter", "count"]]},
        {"Name": "Hush", "stateEnabled": false, "useNoise": true}]}}})");
    const auto bell = at("Bell")->get<customNoiseSystem>();
    bell->setNoiseState("Hush");
    EXPECT_FALSE(bell->currentNoiseState);
    EXPECT_EQ(ringCount(), 0);

    bell->setNoiseState("Chime");
    EXPECT_EQ(counter->runs, 1);
    ASSERT_EQ(ringCount(), 1) << "a noise without detection still shows";
    EXPECT_EQ(at("Noise Mesh Parent")->children()[0]->position(), Vec3(4, 1, 4)) << "a metre above its origin";
    EXPECT_FALSE(heard());

    bell->setNoiseState("Ring");
    EXPECT_EQ(counter->runs, 2);
    EXPECT_TRUE(heard());
    // Two entries share the name, so this also proves that the enabled one became current, not the
    // last match.
    EXPECT_EQ(bell->currentNoiseState, bell->noiseStateInfoList[0]);
}


TEST_F(Noises, ABoxIsHeardWhereItsSurfaceMakesNoiseAndOnAPlainOne) {
    struct Case {
        const char* surface;
        bool withImpacts;
        bool heard;
    };
    // In a scene without a table of impacts no surface is silent.
    for (const Case& c : {Case{"", true, true}, {"Tin", true, true}, {"Carpet", true, false}, {"Carpet", false, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.surface, c.withImpacts));
        // The scene is built anew for each case; a ring left over from Tin would spoil the silent
        // Carpet case that follows.
        openNoises("", c.withImpacts);
        const auto box = dropBox(0.5f, c.surface);
        // `impactObject` is set on a silent surface too, so it marks the landing without relying
        // on a noise.
        ASSERT_TRUE(stepUntil([&] { return box->impactObject != nullptr; }, 2));
        EXPECT_EQ(heard(), c.heard);
        EXPECT_EQ(ringCount() > 0, c.heard);
    }
}

TEST_F(Noises, TheSpeedBonusStopsAtItsMostAndAOnceOnlyEmitterWaitsToBeSwitchedOn) {
    // On a silent surface the bonus stays for the next call, where it can be read.
    const float most = 2;
    // One drop stays below the limit and one goes beyond it: at a gravity of 9.81 they land at
    // about 0.63 and 6.3 m/s, so the expected bonuses are 0.63 and 2.
    for (const float height : {0.02f, 2.0f}) {
        SCOPED_TRACE(height);
        openNoises();
        const auto box = dropBox(height, "Carpet");
        ASSERT_TRUE(stepUntil([&] { return box->impactObject != nullptr; }, 2));
        const float landing = std::sqrt(2 * Physics::gravity().length() * height);
        EXPECT_NEAR(box->extraNoiseRadiusValue, std::min(landing, most), 0.35f);
        EXPECT_FLOAT_EQ(box->extraNoiseExpandSpeedValue, 2 * box->extraNoiseRadiusValue);
    }

    openNoises();
    // With `once` set, the landing itself switches `useNoise` off.
    const auto box = dropBox(0.5f, "", true);
    ASSERT_TRUE(stepUntil([&] { return box->impactObject != nullptr; }, 2));
    EXPECT_FALSE(box->useNoise);
    stepSeconds(1);
    // No time passes between this count and the checks below, so only the `activateNoise` calls
    // can change it.
    const int rings = ringCount();
    box->activateNoise();
    EXPECT_EQ(ringCount(), rings) << "silent until switched on again";
    box->setUseNoiseState(true);
    box->activateNoise();
    EXPECT_EQ(ringCount(), rings + 1);
}

} // namespace
} // namespace game
