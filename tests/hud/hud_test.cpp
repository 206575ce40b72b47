/*
 * Checks three separate HUD helpers: the lookup of HUD parts by name, the frame time counter, and
 * the outline put on an object's materials. The first two need one test each. The outline tests
 * share a fixture and follow shaders through changes of state, so their calls build on one
 * another.
 */
#include "foundation/motor/player_controller.h"
#include "hud/outline_object_system.h"
#include "hud/show_game_info_hud.h"
#include "hud/simple_fps_counter.h"
#include "support/game_test.h"

namespace game {
namespace {

using Hud = GameTest;

// Both elements are called "Info", so a search that stopped at the first would miss "Text". The
// parent comes from the first match, the list follows the elements' order and not that of the
// names asked for, and names are case-sensitive.
TEST_F(Hud, PartsAreFoundAcrossElementsOfOneName) {
    const auto hud = make(R"({
        "children": [{"name": "$name", "components": {"Widget": {}}, "each": [{"name": "A"}, {"name": "B"}]}],
        "components": {"showGameInfoHud": {"hudElements": [
            {"name": "Info", "hudParent": "A", "rectTransformList": [{"name": "Title", "rectTransform": "A"}]},
            {"name": "Info", "hudParent": "B", "rectTransformList": [{"name": "Text", "rectTransform": "B"}]}]}}})")
                         ->get<showGameInfoHud>();
    const Ref<SceneObject> a = hud->object->find("A"), b = hud->object->find("B");
    EXPECT_EQ(hud->getHudElement("Info", "Text"), b);
    EXPECT_EQ(hud->getHudElementParent("Info"), a);
    EXPECT_EQ(hud->getHudElements("Info", {"Text", "Title"}), (List<Ref<SceneObject>>{a, b}));
    EXPECT_FALSE(hud->getHudElement("info", "Text") || hud->getHudElementParent("Timer"));
}

// The figures fit an average that starts at 0 and moves a tenth of the way each frame: a tenth of
// 16.7 ms is 1.7 ms, or 600 a second. After 100 more steps the rest is too small to show.
TEST_F(Hud, TheFrameTimeSettlesAlsoWhileTimeStandsStill) {
    const auto text =
        make(R"({"components": {"Widget": {}, "Text": {}, "SimpleFPSCounter": {"fpsText": "."}}})")->get<Text>();
    Clock::setScale(0);
    step();
    EXPECT_EQ(text->text, "1.7 ms (600)");
    step(100);
    EXPECT_EQ(text->text, "16.7 ms (60)");
}

class Outline : public GameTest {
protected:
    // Slot 0 has a material of its own and slot 1 the shared asset "glow". The ignored Label has
    // no renderer itself; the one below it shows that ignoring covers its children.
    Outline() {
        outline = make(R"({
            "components": {
                "MeshRenderer": {"materials": [{"shader": "toon"}, "glow"]},
                "outlineObjectSystem": {"useMeshesToIgnore": true, "meshesToIgnore": ["Label"]}},
            "children": [{"name": "Label", "children": [{"name": "Mark", "components": {"MeshRenderer": {}}}]}]})")
                      ->get<outlineObjectSystem>();
        step();
    }

    const Material& material(int slot) const { return outline->object->get<Renderer>()->materialAt(slot); }
    void setOutline(bool state, Ref<playerController> player = nullptr) {
        outline->setOutlineState(state, Shader::outline, 0.02f, Color::red, player);
    }

    Ref<outlineObjectSystem> outline;
};

TEST_F(Outline, ItStaysUntilTheLastPlayerLetsGoAndThenEachSlotHasItsShaderBack) {
    const auto player = [&] {
        return make(R"({"active": false, "components": {"playerController": {}}})")->get<playerController>();
    };
    const Ref<playerController> first = player(), second = player();
    // The first player looks twice but lets go once, so players must be kept as a set and not
    // counted.
    for (const Ref<playerController> looker : {first, first, second})
        setOutline(true, looker);
    setOutline(false, first);
    EXPECT_EQ(material(1).shader, Shader::outline);
    EXPECT_EQ(material(1).getColor("_OutlineColor"), Color::red);
    EXPECT_EQ(outline->object->find("Label/Mark")->get<Renderer>()->materialAt(0).shader, Shader::lit);
    EXPECT_EQ(Asset<Material>::load("glow")->shader, Shader::additive) << "others use it too";

    setOutline(false, second);
    EXPECT_EQ(material(0).shader, Shader::toon);
    EXPECT_EQ(material(1).shader, Shader::additive);
}

// The custom values win over the arguments: 0.02 is passed, yet the width reads 0.05 once the
// outline is back.
TEST_F(Outline, ItComesBackAfterSeeThroughAndIsFrozenOnceDisabled) {
    outline->useCustomOutlineValues = true;
    setOutline(true);
    outline->setTransparencyState(true, Shader::seeThrough, 0.3f);
    EXPECT_EQ(material(0).shader, Shader::seeThrough);
    EXPECT_EQ(material(0).color.a, 0.3f);
    outline->setTransparencyState(false, Shader::none, 0);
    EXPECT_EQ(material(0).shader, Shader::outline);
    EXPECT_EQ(material(0).getFloat("_Outline"), 0.05f);

    // From here neither call changes the material, so the outline shader stays on.
    outline->disableOutlineAndRemoveUsers();
    setOutline(false);
    outline->setTransparencyState(true, Shader::seeThrough, 0.3f);
    EXPECT_EQ(material(0).shader, Shader::outline);
}

} // namespace
} // namespace game
