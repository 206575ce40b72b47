/*
 * Checks small scene parts one at a time: spinners, timers, texture effects, triggers, the air
 * strike, hints and screens. Most tests build objects from JSON, run a set number of frames and
 * compare the result with worked-out values. The components mostly act by themselves once frames
 * run, while a few are driven by a message or a direct call.
 */
#include "level/input/input_manager.h"
#include "level/props/animate_tiled_texture_on_trail.h"
#include "level/screens/ui_manager.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace game {
namespace {

// Stands in for whatever wears the texture and keeps the last number it was given.
class TextureWearer : public Component {
public:
    int worn = 0;

    void change_tex(int number) { worn = number; }
};
// Registration lets JSON create the component by name and lets change_tex be called by name.
COMPONENT(TextureWearer, METHODS(change_tex));

class PropsTest : public GameTest {
protected:
    /// A cube with these further components.
    Ref<SceneObject> makeProp(const std::string& components) {
        return make(R"({"components": {"MeshRenderer": {"mesh": "cube", "materials": [{}]}, )" + components + "}}");
    }
    static const Material& materialOf(Ref<SceneObject> prop) { return prop->get<Renderer>()->materialAt(0); }
};

TEST_F(PropsTest, SpinnersTurnByTimeButRotateAboutYByTheFrame) {
    // Each turn is the result of 30 frames, or half a second. The first spinner turns 2 degrees a
    // frame, which makes 60. The others go by time: axis_rotate at 40 a second makes 20. The "-y"
    // case does not turn at all.
    const std::pair<const char*, Vec3> cases[] = {{R"("rotate": {"speed": 2})", {0, 60, 0}},
                                                  {R"("rotate": {"rotate_along": "x"})", {5, 0, 0}},
                                                  {R"("rotate": {"rotate_along": "-z"})", {0, 0, -5}},
                                                  {R"("rotate": {"rotate_along": "-y"})", {}},
                                                  {R"("SimpleRotate": {})", {0, 45, 0}},
                                                  {R"("axis_rotate": {"rotate_z": 40})", {0, 0, 20}}};
    for (const auto& [components, turn] : cases) {
        const auto prop = makeProp(components);
        step(30);
        // Turning a vector compares the rotations themselves; the same rotation can be written
        // with different angles or with opposite quaternion signs.
        EXPECT_TRUE(isNear(prop->rotation() * Vec3::one, Quat::euler(turn) * Vec3::one)) << components;
    }
}

TEST_F(PropsTest, TimersRemoveTheirObjectOnTime) {
    const std::pair<const char*, float> cases[] = {{R"("TimeToLive": {})", 1},
                                                   {R"("destroy_after": {})", 2},
                                                   {R"("SelfDestruct": {})", 4},
                                                   {R"("FlickerEffect": {"DestroyOnFinish": true})", 3.3f},
                                                   {R"("air_strike_movement": {})", 8}};
    // A time of zero means no self-destruction. Made before the loop, this prop lives through all
    // the cases, almost 19 seconds.
    const auto lasting = makeProp(R"("SelfDestruct": {"selfdestruct_in": 0})");
    for (const auto& [components, life] : cases) {
        const auto prop = makeProp(components);
        // The prop must still be there a tenth of a second before its time and gone a tenth after
        // it.
        stepSeconds(life - 0.1f);
        EXPECT_TRUE(prop) << components;
        stepSeconds(0.2f);
        EXPECT_FALSE(prop) << components;
    }
    EXPECT_TRUE(lasting);
}

TEST_F(PropsTest, ATextureNumberReachesItsWearer) {
    // The path "." makes texture_no pass the number on to its own object, where the wearer sits.
    const auto prop = makeProp(R"("TextureWearer": {}, "texture_no": {"obj": "."})");
    prop->send("texture_is", 3);
    EXPECT_EQ(prop->get<TextureWearer>()->worn, 3);
}

TEST_F(PropsTest, TheTonerStripsMeshAndBoxCollidersOnly) {
    const auto box = makeProp(R"("BoxCollider": {})");
    const auto mesh = makeProp(R"("MeshCollider": {"mesh": "cube"})");
    // The toner sits on the ball but works on the whole scene. The ball keeps its collider because
    // it is a sphere.
    const auto ball = makeProp(R"("SphereCollider": {}, "env_component_toner": {})");
    step(2);
    EXPECT_FALSE(box->get<Collider>() || mesh->get<Collider>());
    EXPECT_TRUE(ball->get<Collider>());
}

TEST_F(PropsTest, BlinkingTurnsBackJustInsideItsBounds) {
    const auto prop = makeProp(R"("Blinking_Shader": {"brightness": 0.6})");
    // Brightness moves by 0.25 a frame. After 1.1 it falls to 0.65, as if the step began from 0.9,
    // and after 0.15 it rises to 0.6, as if from 0.35.
    for (const float expected : {0.85f, 1.1f, 0.65f, 0.4f, 0.15f, 0.6f}) {
        step();
        EXPECT_NEAR(materialOf(prop).getFloat("_Brightness"), expected, 1e-3f);
    }
}

TEST_F(PropsTest, ASheetPlayedOnceShowsItsCellsInReadingOrder) {
    const auto prop = makeProp(R"("AnimateTiledTextureOnTrail":
        {"_rows": 4, "_playOnce": true, "_enableEvents": true, "_disableUponCompletion": true})");
    const auto sheet = prop->get<AnimateTiledTextureOnTrail>();
    int ends = 0;
    sheet->RegisterCallback(sheet, [&] { ++ends; });
    std::vector<int> cells;
    ASSERT_TRUE(stepUntil([&] {
        // Turns the texture offset back into a cell number. A column is half the width and a row a
        // quarter of the height, so an offset of 0.5, 0.25 gives 1 + 2 = 3.
        const int cell = roundToInt(materialOf(prop).offset.x * 2 + materialOf(prop).offset.y * 8);
        // A cell stays up for several frames, so only changes are noted.
        if (cells.empty() || cells.back() != cell) cells.push_back(cell);
        return ends > 0;
    }));
    EXPECT_EQ(cells, (std::vector{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(prop->get<Renderer>()->isEnabled());
}

TEST_F(PropsTest, ABlobShadowWidensWithHeightAndGoesOutOverAVoid) {
    make(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {}}})");
    const auto shadow = make(R"({"children": [{"name": "Bone", "position": [0, 2, 0]}, {"name": "Blob", "components": {
        "MeshRenderer": {}, "SimpleBlobShadow": {"FollowBone": "../Bone", "GroundLayerMask": ["Default"]}}}]})");
    step(2);
    // The floor's top is at 0 and the bone at 2, and that height becomes the scale.
    EXPECT_TRUE(isNear(shadow->find("Blob")->localScale(), Vec3::one * 2));
    // At x = 5 the bone is past the edge of the floor, with no ground below it to take a shadow.
    shadow->find("Bone")->setPosition({5, 2, 0});
    step();
    EXPECT_FALSE(shadow->find("Blob")->get<Renderer>()->isEnabled());
}

TEST_F(PropsTest, TheAirStrikeTakesTheSoldiersInTurnAndSkipsOneThatIsGone) {
    // Each soldier switches itself off when struck, so isActive tells who has been hit. The range
    // makes soldiers 1 to 3.
    openObjects(R"([{"tag": "Player"}, {"name": "Aircraft", "components": {"air_strike_movement": {}}},
        {"name": "Soldier ${n}", "tag": "enemy_soldier", "each": {"n": [1, 3]},
         "components": {"AirStrikeListener": {"onStruck": [[".", "setActive", false]]}}}])");
    step();
    EXPECT_TRUE(isNear(at("Aircraft")->position(), {0, 0, -50}));
    ASSERT_TRUE(stepUntil([] { return !at("Soldier 1")->isActive(); }, 1.6f));
    // The second soldier goes before its turn. The strike must pass over the gap and still reach
    // the third, between four and eight frames later.
    destroy(at("Soldier 2"));
    step(4);
    EXPECT_TRUE(at("Soldier 3")->isActive());
    step(4);
    EXPECT_FALSE(at("Soldier 3")->isActive());
    stepSeconds(2);
    EXPECT_TRUE(isNear(at("Aircraft")->position(), {0, 0, 150}));
}

TEST_F(PropsTest, TheStackerAddsAHigherCopyEveryThreeSeconds) {
    openObjects(
        R"([{"name": "Brick", "tag": "box"}, {"position": [4, 9, 0], "components": {"testing_ins": {"obj": "/Brick"}}}])");
    stepSeconds(6.2f);
    const auto bricks = findAllWithTag("box");
    // The original and two copies, made after three and six seconds.
    ASSERT_EQ(bricks.size(), 3);
    EXPECT_TRUE(isNear(bricks[2]->position(), {4, -0.39f, 0}));
}

TEST_F(PropsTest, TriggersAnswerTheFighterWhoDropsThrough) {
    openObjects(R"([{"name": "Floor"}, {"name": "Start", "position": [9, 2, 0]},
        {"tag": "Player", "components": {"RigidBody": {}, "SphereCollider": {}}},
        {"components": {"array_start_pos": {"player_start_pos": "/Start"}}},
        {"name": "Trigger", "position": [9, 0, 0], "components": {"BoxCollider": {"trigger": true},
            "TilingFloorTrigger": {"MoveOffset": 20, "ObjectToMove": "/Floor"}, "AreaColliderTrigger": {}}}])");
    // The player is first moved to Start, two units above the trigger, and then falls through it.
    // One second is enough for both triggers to answer.
    stepSeconds(1);
    EXPECT_TRUE(isNear(at("Floor")->position(), {-20, 0, 0}));
    EXPECT_FALSE(findObject("Trigger"));
}

TEST_F(PropsTest, AFlyingHintEndsAtItsEnemyOrAtOnceWithoutOne) {
    const auto enemy = make(R"({"position": [10, 0, 0]})");
    const auto lost = makeProp(R"("hint_mover": {})"), aimed = makeProp(R"("hint_mover": {})");
    aimed->send("get_enemy_obj", enemy);
    // After 12 frames the aimed hint is halfway to its enemy, while the one without a target has
    // already gone.
    step(12);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(isNear(aimed->position(), {5, 0, 0}));
    step(13);
    EXPECT_FALSE(aimed);
}

TEST_F(PropsTest, TouchControlsComeAndGoWithTheScreensThatAskForThem) {
    openObjects(R"([{"template": "resources/InputManager"}, {"name": "UI", "components": {"UIManager": {"UIMenus": [
        {"UI_Name": "Play", "UI_Sceneobject": "A", "showTouchControls": true}, {"UI_Name": "Menu", "UI_Sceneobject": "B"},
        {"UI_Name": "TouchScreenControls", "UI_Sceneobject": "Controls"}]}},
        "children": [{"name": "A"}, {"name": "B"}, {"name": "Controls"}]}])");
    const auto screens = findComponent<UIManager>();
    findComponent<InputManager>()->inputType = INPUTTYPE::TOUCHSCREEN;
    screens->ShowMenu("Play");
    EXPECT_TRUE(at("UI/A")->isActive() && !at("UI/B")->isActive() && at("UI/Controls")->isActive());
    // The false leaves the other screens open, so A stays. The touch controls still go, because
    // they follow the screen shown last and Menu does not ask for them.
    screens->ShowMenu("Menu", false);
    EXPECT_TRUE(at("UI/A")->isActive() && at("UI/B")->isActive() && !at("UI/Controls")->isActive());
}

} // namespace
} // namespace game
