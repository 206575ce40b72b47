/*
 * Checks the characters' meshes and animation clips, partly by reading keys and events from the
 * clip sets and partly by playing clips on live heroes. The played tests build a hero whose
 * controller has a single state, step the game and measure where the bones go. The others walk
 * through whole clip sets, so a clip added to one of those sets is covered without a change here.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_set.h"
#include "platform/render/renderer.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::IsSupersetOf;

class People : public GameTest {
protected:
    /// A hero who plays one clip with its root motion.
    Ref<Animator> performer(const std::string& clip) {
        // The counter gives each performer a controller file of its own, solo_1 then solo_2, so
        // one test can play many clips without overwriting an earlier controller.
        const std::string controller = fmt::format("solo_{}", ++performers);
        writeContent("animation/" + controller + ".json", R"({"states": {"Only": {"clip": ")" + clip + R"("}}})");
        const auto hero = make(R"({"model": "hero_1", "components": {"Animator": {"applyRootMotion": true,
                                   "controller": ")" +
                               controller + R"("}}})");
        return hero->get<Animator>();
    }

    static std::vector<std::string> callsOf(const AnimationClip& clip) {
        std::vector<std::string> calls;
        for (const ClipEvent& event : clip.events)
            calls.push_back(event.call);
        return calls;
    }

    static List<Asset<AnimationClip>> clipsOf(const std::string& set) { return Asset<ClipSet>::load(set)->clips; }

private:
    int performers = 0;
};

TEST_F(People, AHeroCanWearTheSkinOfAnother) {
    openObjects(R"([{"name": "Second", "model": "hero_2"},
                    {"name": "First", "model": "hero_1", "overrides": {"Body Mesh": {"components": {"SkinnedRenderer":
                        {"mesh": "hero_2#Body Mesh", "materials": ["hero_2#Body Mesh"]}}}}}])");
    const auto worn = at("First/Body Mesh")->get<SkinnedRenderer>();
    const auto own = at("Second/Body Mesh")->get<SkinnedRenderer>();
    EXPECT_TRUE(worn->mesh == own->mesh);
    EXPECT_TRUE(worn->materials[0] == own->materials[0]);
    // Neither hero is given a position, so their bones can be compared directly in world space. A
    // mesh bound to the wrong joints would show here as bones that lie apart.
    for (int bone = 0; bone < own->bones.size(); ++bone)
        EXPECT_TRUE(isNear(worn->bones[bone]->position(), own->bones[bone]->position()));
    EXPECT_THROW(Asset<Mesh>::load("hero_2#Cape"), ContentError);
}

TEST_F(People, GaitsTravelAtTheirSpeedOnFeetThatDoNotSlide) {
    const std::pair<const char*, float> gaits[]{{"runner/walk", 1.5f},          {"runner/run_left", 3.6f},
                                                {"runner/sprint", 5.55f},       {"runner/crawl", 0.72f},
                                                {"moves/crouch_walk", 1.1f},    {"moves/strafe_walk_left", 1.4f},
                                                {"moves/strafe_run_back", 2.8f}};
    for (const auto& [clip, speed] : gaits) {
        SCOPED_TRACE(clip);
        const auto animator = performer(clip);
        const auto toes = animator->bone(HumanBone::LeftToes);
        step(2);
        float travelled = 0;
        int plantedFrames = 0;
        int liftedFrames = 0;
        // 120 frames count as two seconds, hence the halving below: a walk at 1.5 has to cover 3
        // m, give or take 0.1 m.
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 bodyBefore = animator->object->position();
            const Vec3 toesBefore = toes->position();
            step();
            // Summing the length of each frame's move leaves direction out, so sideways and
            // backward gaits are measured like forward ones.
            travelled += distance(bodyBefore, animator->object->position());
            // A toe under 2.5 cm that moves less than 4 mm in a frame is planted. One that slid
            // along with a body walking at 1.5 m a second would move 25 mm a frame and not count.
            plantedFrames += toesBefore.y < 0.025f && distance(toesBefore, toes->position()) < 0.004f;
            liftedFrames += toesBefore.y > 0.05f;
        }
        EXPECT_NEAR(travelled / 2, speed, 0.05f);
        EXPECT_GT(plantedFrames, 15);
        // Asking for lifted frames too rules out a foot that never leaves the floor.
        EXPECT_GT(liftedFrames, 15);
    }
}

TEST_F(People, LoopsEndInThePoseTheyBeginWith) {
    for (const char* set : {"runner", "fighter", "enemy", "moves", "menu"}) {
        for (const auto& clip : clipsOf(set)) {
            if (!clip->loop) continue;
            for (const ClipTrack& track : clip->tracks) {
                // A track needs at least one key here, since front and back of an empty list are
                // undefined. Only x, y and z are compared below, not w.
                const Vec4 first = track.keys.front().value;
                const Vec4 last = track.keys.back().value;
                EXPECT_TRUE(isNear({first.x, first.y, first.z}, {last.x, last.y, last.z}, 0.01f))
                    << clip->name << " " << track.channel.path;
            }
        }
    }
}

TEST_F(People, ALimbIsOutInFrontWhenAnAttackTestsItsHitAndReadyComesLast) {
    int attacks = 0;
    for (const char* set : {"fighter", "enemy"}) {
        for (const auto& clip : clipsOf(set)) {
            // The first hit test of a clip is the one measured; clips that have none are not
            // attacks and are passed over.
            const auto hit = std::ranges::find(clip->events, "Check4Hit", &ClipEvent::call);
            if (hit == clip->events.end()) continue;
            SCOPED_TRACE(clip->name);
            ++attacks;
            EXPECT_EQ(clip->events.back().call, "Ready");

            const auto animator = performer(clip->name);
            // Normalized time multiplied by the length gives seconds, the unit of the event's
            // time: in a clip of 2 s, a hit at 0.5 s is reached at 0.25.
            ASSERT_TRUE(stepUntil([&] { return animator->normalizedTime() * clip->length >= hit->time; }));
            float reach = 0;
            using enum HumanBone;
            // The performer is made without a turn, so world z serves as its forward. Subtracting
            // the root's position takes out the travel of the root motion, and the start at 0
            // ignores limbs that are behind.
            for (const HumanBone limb : {LeftHand, RightHand, LeftToes, RightToes, RightLowerLeg})
                reach = std::max(reach, (animator->bone(limb)->position() - animator->object->position()).z);
            EXPECT_GT(reach, 0.58f);
        }
    }
    // Were the event renamed in the clips, the loop would skip them all and pass; this count
    // prevents that.
    EXPECT_GT(attacks, 20);
}

// Without one of these a button stays dead, time stays slowed or an enemy blocks for ever.
TEST_F(People, ClipsRaiseTheEventsThatHandControlBack) {
    // Each first entry is a prefix, so "fighter/bat_" stands for every clip whose name begins that
    // way. The matcher pairs each wanted call with an event of its own, so grab_combo needs five
    // separate hit tests.
    const std::pair<const char*, std::vector<std::string>> needs[]{
        {"runner/rope_throw", {"ThrowRopeAnimationTrigger"}},
        {"fighter/running_punch", {"OFF_ScondCamera", "Allow_Attack"}},
        {"fighter/running_kick", {"OFF_ScondCamera", "Allow_Attack", "Reset_After_Magic_Kick"}},
        {"fighter/magic_kick", {"OFF_ScondCamera", "Allow_Attack", "Reset_After_Magic_Kick"}},
        {"fighter/grab_combo", std::vector<std::string>(5, "Check4Hit")},
        {"fighter/bat_", {"Allow_Attack"}},
        {"fighter/sword_", {"Allow_Attack", "Show_Weapon", "Hide_Weapon"}},
        {"fighter/hit_", {"Allow_Attack"}},
        {"fighter/stand_up", {"Allow_Attack"}},
        {"enemy/defend", {"Ready"}}};
    for (const auto& [start, calls] : needs) {
        const std::string prefix = start;
        int found = 0;
        // The part before the slash names the clip set to load: "fighter" for "fighter/hit_".
        for (const auto& clip : clipsOf(prefix.substr(0, prefix.find('/')))) {
            if (!clip->name.starts_with(prefix)) continue;
            ++found;
            EXPECT_THAT(callsOf(*clip), IsSupersetOf(calls)) << clip->name;
        }
        EXPECT_GT(found, 0) << prefix;
    }
}

} // namespace
} // namespace platform
