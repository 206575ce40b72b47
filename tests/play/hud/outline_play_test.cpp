// The outline of what the grab aims at and the see-through of what it holds, at the telekinesis station of the
// range, by its keys.

#include "hud/outline_object_system.h"
#include "platform/render/renderer.h"
#include "powers/grab/grab_objects.h"
#include "support/range_player_test.h"

namespace game {
namespace {

class GrabOutline : public RangePlayerTest {
protected:
    void SetUp() override {
        openStation("Telekinesis", {0, 0, 0.5f});
        grab = hero->get<grabObjects>();
        crate = station->find("Crate");
        outline = crate->get<outlineObjectSystem>();
        look = crate->find("Whole")->getInChildren<Renderer>();
        press("M"); // from the weapons' mode to the powers', whose aim the grab follows
    }
    Shader crateShader() const { return look->materialAt(0).shader; }
    void shot(const std::string& name) { drive("shot {}outline_{}.png", testing::TempDir(), name); }

    Ref<grabObjects> grab;
    Ref<SceneObject> crate;
    Ref<outlineObjectSystem> outline;
    Ref<Renderer> look;
};

TEST_F(GrabOutline, TheAimedCrateIsOutlinedSeeThroughWhileHeldAndOutlinedAgainWhenDropped) {
    const Shader plain = crateShader();
    ASSERT_NE(plain, grab->objectToGrabFoundShader);
    press("Mouse1");
    ASSERT_TRUE(aimAt(crate->position() + Vec3{0, 0.45f, 0}));
    stepSeconds(0.3f);
    ASSERT_TRUE(grab->objectFocus) << "the grab ray finds the crate";
    EXPECT_TRUE(outline->isOutlineActive());
    EXPECT_EQ(crateShader(), grab->objectToGrabFoundShader);
    EXPECT_FLOAT_EQ(look->materialAt(0).getFloat(outline->shaderOutlineWidthName), grab->shaderOutlineWidth);
    shot("aimed");

    press("F7");
    ASSERT_EQ(grab->objectHeld, crate);
    stepSeconds(0.8f);
    EXPECT_TRUE(outline->isTransparencyActive());
    EXPECT_EQ(crateShader(), grab->pickableShader);
    EXPECT_FLOAT_EQ(look->materialAt(0).color.a, grab->alphaTransparency);
    shot("held");

    press("F8"); // a short press drops it
    stepSeconds(0.5f);
    ASSERT_FALSE(grab->objectHeld);
    EXPECT_FALSE(outline->isTransparencyActive());
    EXPECT_EQ(crateShader(), outline->isOutlineActive() ? grab->objectToGrabFoundShader : plain)
        << "back to the outline while still aimed at, else to its own shader";
    shot("dropped");

    press("Mouse1"); // the aim ends, and with it the outline
    ASSERT_TRUE(aimAt(crate->position() + Vec3{3, 2, 0}));
    stepSeconds(0.3f);
    EXPECT_EQ(crateShader(), plain);
}

} // namespace
} // namespace game
