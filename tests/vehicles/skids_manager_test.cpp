#include "platform/render/mesh.h"
#include "support/game_test.h"
#include "vehicles/skids/skids_manager.h"

namespace platform {
namespace {

using game::skidsManager;

class SkidMarks : public GameTest {
protected:
    void SetUp() override {
        openObjects(R"([{"name": "Marks", "components": {"skidsManager": {"maxMarks": 10, "originalMesh": "Mesh"}},
                         "children": [{"name": "Mesh", "position": [5, 5, 5]}]}])");
        step();
        marks = at("Marks")->get<skidsManager>();
    }

    /// A trail along +x on flat ground, one mark a metre; gives the last index.
    int trail(int count, float z, int last = -1) {
        for (int i = 0; i < count; ++i)
            last = marks->AddSkidMark({float(i), 0, z}, Vec3::up, 0.8f, last);
        return last;
    }
    const Mesh& mesh() const { return *marks->currentMesh; }
    int quads() const { return static_cast<int>(mesh().positions.size()) / 4; }

    Ref<skidsManager> marks;
};

TEST_F(SkidMarks, ATrailDrawsFromItsSecondSegmentAcrossTheWidthAtTheLiftedGround) {
    EXPECT_TRUE(isNear(at("Marks/Mesh")->position(), {})) << "marks are in world coordinates";
    trail(3, 0);
    step();
    ASSERT_EQ(quads(), 2);
    // The first quad joins the trail's first mark, which took the second's edges, to the second: it has no area.
    EXPECT_TRUE(isNear(mesh().positions[0], mesh().positions[2]));
    const Vec3 left = mesh().positions[6];
    const Vec3 right = mesh().positions[7];
    EXPECT_NEAR(distance(left, right), 0.3f, 1e-4f);
    EXPECT_NEAR(left.y, 0.02f, 1e-5f);
    EXPECT_NEAR(mesh().colors[6].a, 0.8f, 1e-5f);
    EXPECT_EQ(mesh().indices.size(), 12u);
}

TEST_F(SkidMarks, IntensityIsCappedAndANegativeOneOrAMissingBufferAddsNothing) {
    EXPECT_EQ(marks->AddSkidMark({}, Vec3::up, -0.1f, -1), -1);
    EXPECT_EQ(marks->AddSkidMark({}, Vec3::up, 3, -1), 0);
    EXPECT_EQ(marks->skidmarks[0].intensity, 1);
    const Ref<skidsManager> unready = make(R"({"name": "Unready"})")->add<skidsManager>();
    EXPECT_EQ(unready->AddSkidMark({}, Vec3::up, 0.5f, -1), -1) << "before its start there is no buffer";
}

TEST_F(SkidMarks, TwoWheelsInterleaveAndEachQuadJoinsItsOwnTrail) {
    int a = -1;
    int b = -1;
    for (int i = 0; i < 3; ++i) {
        a = marks->AddSkidMark({float(i), 0, 0}, Vec3::up, 0.5f, a);
        b = marks->AddSkidMark({float(i), 0, 4}, Vec3::up, 0.5f, b);
    }
    step();
    ASSERT_EQ(quads(), 4);
    for (int quad = 0; quad < 4; ++quad)
        EXPECT_NEAR(mesh().positions[quad * 4].z, mesh().positions[quad * 4 + 3].z, 0.5f) << quad;
}

TEST_F(SkidMarks, OnceTheRingIsFullOnlySegmentsWhosePreviousMarkSurvivesAreDrawn) {
    // Marks 2 to 11 remain: 2 has lost the mark before it, and 3 joins the oldest, so neither is drawn.
    trail(12, 0);
    step();
    EXPECT_EQ(quads(), 8);
    const std::uint64_t drawn = mesh().revision();
    step();
    EXPECT_EQ(mesh().revision(), drawn) << "a frame without new marks leaves the mesh alone";
}

} // namespace
} // namespace platform
