/*
 * Drives the reading of scenes, templates, fragments and assets from JSON, with a made-up resource
 * and component whose fields cover many kinds of value. A test first writes the content files,
 * then has objects made from JSON that refers to them, and at last looks objects up by path and
 * compares the component's fields. The macros below the types tell the loader which fields,
 * methods and enum values content may name. The last test feeds in broken content and checks the
 * wording of the error.
 */
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

struct Paint : Resource {
    Color color;
    float gloss = 0;
};
// The folder is what lets content say just "matt": the name is looked up as paints/matt.json.
ASSET(Paint, FOLDER("paints"), FIELDS(color, gloss));

class Sign : public Component {
public:
    enum class Side { left, right };
    struct Hinge {
        float limit = 10;
        Side side = Side::left;
    };

    std::string label;
    int number = 0;
    Hinge hinge;
    List<int> marks;
    List<Ref<SceneObject>> posts;
    Ref<Sign> next;
    Asset<Paint> paint;
    LayerMask mask;
    Curve curve;
    EventList onRead;
    // Stays -1 until onCreate has run, which tells "not created" apart from "created with no
    // posts", which is 0.
    int postsWhenCreated = -1;

    // The new object becomes a child of this one, so it can be found below it by its name.
    void addPost(const std::string& name) { posts.add(createObject(name, object)); }
    void onCreate() override { postsWhenCreated = posts.size(); }
};
// Content can set only what is listed here; postsWhenCreated is left out, so nothing but onCreate
// writes it.
COMPONENT(Sign, FIELDS(label, number, hinge, marks, posts, next, paint, mask, curve, onRead), METHODS(addPost));
RECORD(Sign::Hinge, FIELDS(limit, side));
ENUM(Sign::Side, left, right);

using SceneFileTest = GameTest;

TEST_F(SceneFileTest, AnInstanceHoldsOnlyWhatDiffersFromItsTemplate) {
    // "$n" stands for the parameter's value, while "${n}" puts it into a longer text, so n = 2
    // gives the name "Sign 2".
    writeContent("templates/sign.json", R"({"parameters": {"n": 0, "label": null}, "name": "Sign ${n}",
        "components": {"Sign": {"number": "$n", "label": "$label", "hinge": {"limit": 45}, "marks": [1, 2],
                                "posts": ["/Post"]}},
        "children": [{"name": "Post", "position": [0, 1, 0]}]})");
    openObjects(R"([ // Comments are allowed.
        {"name": "Row", "components": {"Sign": {"posts": "Sign */Post", "next": "Sign 2"}}, "children": [
            {"template": "sign", "each": {"i": [1, 3]}, "with": {"n": "$i"}, "position": ["$i", 0, 0]}]},
        {"template": "sign", "name": "Own", "with": {"label": "Stop"}, "overrides": {"Post": {"active": false}},
         "components": {"Sign": {"hinge": {"side": "right"}, "marks": {"0": 9, "+": [3]}, "next": "/Row"}}}])");

    const auto row = at("Row")->get<Sign>();
    EXPECT_EQ(row->posts.size(), 3);
    // The third sign stands at (3, 0, 0) and its post at (0, 1, 0) from there.
    EXPECT_EQ(row->posts[2]->position(), (Vec3{3, 1, 0}));
    EXPECT_EQ(row->next->number, 2);
    // A leading slash starts at the top of the content it is written in: "/Post" in the template
    // means each instance's own post, "/Row" in the scene means the scene's object.
    EXPECT_EQ(row->next->posts[0], at("Row/Sign 2/Post"));

    const auto own = at("Own")->get<Sign>();
    EXPECT_EQ(own->label, "Stop");
    EXPECT_TRUE(own->hinge.limit == 45 && own->hinge.side == Sign::Side::right);
    // The template's [1, 2] has its item 0 replaced by 9 and then 3 appended.
    EXPECT_EQ(own->marks.items, (std::vector{9, 2, 3}));
    EXPECT_EQ(own->next, row);
    EXPECT_FALSE(at("Own/Post")->isActive());
}

TEST_F(SceneFileTest, AssetsAreSharedByNameAndMayExtendEachOther) {
    writeContent("paints/base.json", R"({"color": "#ff000080", "gloss": 1})");
    writeContent("paints/matt.json", R"({"extends": "base", "gloss": 0.25})");
    // The mask is read from left to right: all layers, then without UI.
    const auto sign = make(R"({"components": {"Sign": {"paint": "matt", "mask": ["*", "!UI"],
                                                       "curve": [[0, 0], [2, 4], [3, 0]]}}})")
                          ->get<Sign>();
    EXPECT_EQ(sign->paint, Asset<Paint>::load("matt"));
    // The colour is inherited from base, where the last two hex digits, 80, are an alpha of 128
    // out of 255.
    EXPECT_EQ(sign->paint->color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(sign->paint->gloss, 0.25f);
    EXPECT_EQ(sign->mask, ~LayerMask::named({"UI"}));
    // Between keys the curve runs straight: a quarter of the way from 0 to 4 is 1. Past the last
    // key it keeps that key's value.
    EXPECT_FLOAT_EQ(sign->curve.evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(sign->curve.evaluate(9), 0);
}

TEST_F(SceneFileTest, AuthoringCallsRunOnceAndBeforeCreation) {
    writeContent("templates/sign.json", R"({"components": {"Sign": {"next": "@sign"}},
                                            "author": [[".", "addPost", "Made"]]})");
    openObjects(R"([{"template": "sign"}])");
    // One object comes with the scene and one is spawned later. A count of 0 would mean that
    // addPost ran after onCreate, 2 that it ran twice.
    for (Ref<SceneObject> object : {at("sign"), spawn("sign")}) {
        EXPECT_EQ(object->get<Sign>()->postsWhenCreated, 1);
        EXPECT_EQ(object->get<Sign>()->posts[0], object->find("Made"));
    }
    // The template itself is never created, so its onCreate must not have run.
    EXPECT_EQ(loadTemplate("sign")->get<Sign>()->postsWhenCreated, -1);
}

TEST_F(SceneFileTest, BadContentIsRefusedInOneLineThatNamesFileAndPlace) {
    // The same name serves three kinds of loop: a template as its own child, a fragment that
    // includes itself and an asset that extends itself.
    writeContent("templates/loop.json", R"({"children": [{"template": "loop"}]})");
    writeContent("fragments/loop.json", R"({"include": ["loop"]})");
    writeContent("paints/loop.json", R"({"extends": "loop"})");
    const auto sign = [](const std::string& fields) {
        return R"([{"name": "A", "components": {"Sign": )" + fields + "}}]";
    };
    // Each "../A/" goes up and back to the same object, so following the path must cope with
    // 200,000 steps and still end in a plain error.
    std::string endlessPath;
    for (int i = 0; i < 100'000; ++i)
        endlessPath += "../A/";
    const std::pair<std::string, std::string> cases[] = {
        {"[{\"name\": }]", "line 1, column"},
        {std::string(5000, '['), "nested too deeply"},
        {R"([{"template": "loop"}])", "\"loop\" contains itself"},
        {R"([{"include": ["loop"]}])", "\"loop\" includes itself"},
        {R"([{"template": "../scenes/../../x"}])", "there is no template"},
        {R"([{"template": "loop", "with": {"x": 1}}])", "has no parameter \"x\""},
        {R"([{"name": "A", "positon": [0, 0, 0]}])", "\"A\": positon: there is no such key"},
        {R"([{"children": [{"name": "A"}], "children": []}])", "the key \"children\" is written twice"},
        {R"([{"with": {"x": 1}}])", "needs a \"template\""},
        {R"([{"overrides": {".": {"each": [{}]}}}])", "each: there is no such key"},
        {sign(R"({"next": ")" + endlessPath + "\"}"), "there is no object at"},
        {R"([{"tag": "Nonesuch"}])", "expected a tag"},
        {R"([{"components": {"Sing": {}}}])", "no component type \"Sing\""},
        {sign(R"({"lable": ""})"), "\"A\": Sign: Sign has no field \"lable\""},
        {sign(R"({"marks": [1, "two"]})"), "Sign.marks[1]: expected a whole number, found \"two\""},
        {sign(R"({"hinge": {"side": "up"}})"), "Sign.hinge.side: Sign::Side has no value \"up\""},
        {sign(R"({"next": "Nowhere"})"), "there is no object at \"Nowhere\""},
        {sign(R"({"paint": "none"})"), "Sign.paint: paints/none.json: there is no such file"},
        {sign(R"({"paint": "loop"})"), "leads in a circle"},
        {sign(R"({"onRead": [[".", "fly"]]})"), "Sign.onRead[0]: no component of \"A\" lists a method \"fly\""},
        {sign(R"({"onRead": [[".", "addPost"]]})"), "\"addPost\" needs an argument"},
    };
    for (const auto& [objects, reason] : cases) {
        using namespace testing;
        // The message must hold the reason and a file name, and stay on one line even where the
        // content itself spans several.
        EXPECT_THAT([&] { openObjects(objects); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(reason), HasSubstr(".json:"), Not(HasSubstr("\n")))));
    }
}

} // namespace
} // namespace platform
