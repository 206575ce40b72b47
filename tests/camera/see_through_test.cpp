/*
 * Fades a wall that stands between an eye and the hero, and checks that its materials return to
 * their exact look afterwards. Two eyes with different player numbers cast rays through the same
 * wall, so the fade is shared between them. look() switches one eye's check on or off and lets
 * frames pass; wall() and expectRestored() then read the materials.
 */
#include "camera/see_through/set_transparent_surfaces.h"
#include "platform/render/renderer.h"
#include "support/game_test.h"

namespace game {
namespace {

/// Two players who can look through the same wall.
class SeeThrough : public GameTest {
protected:
    SeeThrough() {
        openObjects(R"([{"template": "managers"}, {"name": "Hero", "position": [0, 0, 5]},
            {"name": "Wall", "components": {"BoxCollider": {}, "MeshRenderer": {"mesh": "sphere", "materials": [
                {"shader": "toon"}, {"color": [1, 1, 1, 0.8]}]}}},
            {"name": "Eye ${n}", "each": {"n": [1, 2]}, "position": [0, 0, -5], "components": {"setTransparentSurfaces": {
                "checkSurfaceEnabled": false, "playerID": "$n", "layer": ["Default"],
                "rayOriginPosition": ".", "rayTargetPosition": "/Hero"}}}])");
        step();
    }
    void look(int player, bool state, int frames) {
        at(fmt::format("Eye {}", player))->get<setTransparentSurfaces>()->setCheckSurfaceEnabled(state);
        step(frames);
    }
    static const Material& wall(int slot = 0) { return at("Wall")->get<Renderer>()->materialAt(slot); }
    static void expectRestored() {
        EXPECT_EQ(wall().color.a, 1);
        EXPECT_EQ(wall().shader, Shader::toon);
        EXPECT_EQ(wall(1).color.a, 0.8f);
    }
};

TEST_F(SeeThrough, AWallStaysFadedUntilNobodyLooksThroughIt) {
    look(1, true, 5);
    // Five frames are about half of the fade from 1 down to 0.2.
    EXPECT_NEAR(wall().color.a, 0.55f, 0.1f);
    look(2, true, 10);
    // The first player stops looking for 30 frames, ample time to fade back, but the second still
    // looks through the wall and keeps it at 0.2.
    look(1, false, 30);
    EXPECT_EQ(wall().color.a, 0.2f);
    EXPECT_EQ(wall(1).color.a, 0.2f);
    EXPECT_EQ(wall().shader, Shader::seeThrough);
    // From here the ray to the hero runs along z 5 and misses the wall, although this eye's check
    // is still on.
    at("Eye 2")->setPosition({9, 0, 5});
    step(15);
    expectRestored();
}

TEST_F(SeeThrough, AnEyeWithoutItsRayIsNamedByFileAndField) {
    make(R"({"name": "Blind", "components": {"setTransparentSurfaces": {"checkSurfaceEnabled": true}}})");
    step();
    EXPECT_TRUE(warned(fmt::format(R"(scenes/{}.json: "Blind": setTransparentSurfaces.rayOriginPosition and )"
                                   "rayTargetPosition must both name a node",
                                   Scenes::currentName())));
}

TEST_F(SeeThrough, AWallHitAgainWhileFadingBackKeepsItsTrueLook) {
    look(1, true, 15);
    // Three frames leave the wall partway back. If the next hit stored that state as the original
    // look, the final check would find the wrong alpha.
    look(1, false, 3);
    look(1, true, 15);
    EXPECT_EQ(wall().color.a, 0.2f);
    look(1, false, 15);
    expectRestored();
}

} // namespace
} // namespace game
