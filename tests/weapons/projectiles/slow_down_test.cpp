/*
 * Checks what a slow-down does to a character's colour and to the speed of its moving parts. The
 * fixture builds the character and puts its cap on the ignore list. A test then starts a
 * slow-down, lets game time pass, and reads the body's colour and what the spy on the legs has
 * recorded.
 */
#include "platform/render/renderer.h"
#include "support/game_test.h"
#include "weapons/projectiles/slow_down_target.h"

namespace game {
namespace {

/// Hears what a slow-down tells the character's moving parts.
class SpeedSpy : public Component {
public:
    float factor = 1;
    // Counted rather than flagged, so that a second release would show as well.
    int released = 0;

    void setReducedVelocity(float value) { factor = value; }
    void setNormalVelocity() {
        factor = 1;
        ++released;
    }
};
COMPONENT(SpeedSpy, METHODS(setReducedVelocity, setNormalVelocity));

/// A character with a red body and a white cap that is left untinted, slowed for 5 s.
class SlowDown : public GameTest {
protected:
    SlowDown() {
        character = make(R"({"components": {"slowObject": {}}, "children": [
            {"name": "Legs", "components": {"SpeedSpy": {}}},
            {"name": "Body", "components": {"MeshRenderer": {"mesh": "cube", "materials": [{"color": [1, 0, 0, 1]}]}}},
            {"name": "Cap", "components": {"MeshRenderer": {"mesh": "cube", "materials": [{}]}}}]})");
        mark = character->get<slowObject>();
        mark->useMeshesToIgnore = true;
        mark->meshesToIgnore.add(character->find("Cap"));
        step();
    }

    Ref<slowObjectsColor> slowDownFor(float seconds) {
        // A hit during a running slow-down gets the same component back, so it starts that one
        // again instead of adding another.
        const auto slowDown = character->getOrAdd<slowObjectsColor>();
        slowDown->startSlowObject(Color::blue, 0.2f, seconds);
        return slowDown;
    }
    Color colorOf(const std::string& part) const { return character->find(part)->get<Renderer>()->materialAt(0).color; }
    Ref<SpeedSpy> legs() const { return character->find("Legs")->get<SpeedSpy>(); }

    Ref<SceneObject> character;
    Ref<slowObject> mark;
};

TEST_F(SlowDown, ItTintsForFourFifthsFadesBackAndFreesTheSpeedAtTheEnd) {
    const auto slowDown = slowDownFor(5);
    EXPECT_FLOAT_EQ(legs()->factor, 0.2f);
    EXPECT_EQ(slowDown->rendererParts.size(), 1) << "the cap is left out";

    // Four fifths of 5 s is 4 s: at 3.9 s the tint is still full, and at 4.1 s the fade has begun
    // while the speed stays reduced.
    stepSeconds(3.9f);
    EXPECT_TRUE(isNear(Vec3{colorOf("Body").r, colorOf("Body").g, colorOf("Body").b}, {0, 0, 1}, 0.01f));
    EXPECT_EQ(colorOf("Cap"), Color::white);
    stepSeconds(0.2f);
    EXPECT_TRUE(slowDown->changeToNormal);
    EXPECT_FLOAT_EQ(legs()->factor, 0.2f);

    stepSeconds(1.0f);
    EXPECT_FALSE(character->get<slowObjectsColor>());
    EXPECT_EQ(colorOf("Body"), Color::red);
    EXPECT_EQ(legs()->released, 1);
}

TEST_F(SlowDown, AnotherHitStartsTheTimeAgainWithoutGatheringThePartsTwice) {
    const auto slowDown = slowDownFor(2);
    stepSeconds(1);
    slowDownFor(2);
    EXPECT_EQ(slowDown->rendererParts.size(), 1);
    // This is 2.9 s after the first hit but 1.9 s after the second, so a clock that had not been
    // restarted would have released the legs already.
    stepSeconds(1.9f);
    EXPECT_EQ(legs()->released, 0);
    stepSeconds(0.2f);
    EXPECT_EQ(legs()->released, 1);
}

TEST_F(SlowDown, ACharacterOfItsOwnSpeedTakesThatInsteadOfTheProjectiles) {
    mark->useCustomSlowSpeed = true;
    // Differs from the 0.2 that slowDownFor passes, so the factor tells which of the two was used.
    mark->customSlowSpeed = 0.5f;
    slowDownFor(2);
    EXPECT_FLOAT_EQ(legs()->factor, 0.5f);
}

} // namespace
} // namespace game
