/*
 * Checks what a class's listing does for it: files may write settings within their ranges but not
 * state, aliases reach nested records under flat names, the driver shows and sets fields, and
 * clones copy them. The compiled Launcher serves these tests. The last three run the search for
 * unlisted members on launcherHeader, the same class as text, and compare what it finds with the
 * compiled class's listing. The text and the class therefore have to change together.
 */
#include "platform/scene/scene.h"
#include "support/play_test.h"
#include "support/unlisted_members.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

// A header as a class of one large concern would write it; the test reads it back as the check reads src/.
constexpr const char* launcherHeader = R"(
/// Aiming, a record that the class derives from so that callers keep its flat names.
struct LauncherAim {
    float spread = 2;
};

class Launcher : public Component, public LauncherAim {
public:
    /// Reloading, owned by its own .cpp.
    struct Barrel {
        float seconds = 1;
        float angle = 0; // degrees
    };

    float power = 10;
    float chance = 0.5f;
    List<float> delays;
    Vec2 band;
    int shots = 0, misses = 0;
    Barrel barrel;
    int scratch = 0;

    bool isReady() const { return shots < 10; }
    void fire();
    static constexpr int most = 3;

private:
    float cooldown = 0;
};
)";

// Has to declare the same members as the text above, since the members found there are looked up
// in the listing made here.
struct LauncherAim {
    float spread = 2;
};

class Launcher : public Component, public LauncherAim {
public:
    struct Barrel {
        float seconds = 1;
        float angle = 0;
    };

    float power = 10;
    float chance = 0.5f;
    List<float> delays;
    Vec2 band;
    int shots = 0, misses = 0;
    Barrel barrel;
    int scratch = 0;
};
// Before its COMPONENT on purpose: the files of one class start in any order.
CONCERN(Launcher, ALIAS(reloadSeconds, barrel.seconds, "s", 0.1, 60),
        STATE_ALIAS(barrelAngle, barrel.angle, "degrees"));
// A single bound is a lower one, and a field without bounds takes any number. `spread` comes from
// the base record but is listed under its plain name, and `scratch` is named only so that the
// check knows it was left out on purpose.
COMPONENT(Launcher,
          FIELDS((power, "m/s", 0), (chance, "", 0, 1), (delays, "s", 0), (band, "m", 0), (spread, "degrees")),
          STATE(shots, misses), CODE_ONLY(scratch));

using ListingTest = PlayTest;

TEST_F(ListingTest, AFileThatWritesStateOrLeavesARangeFailsWithFileAndPlace) {
    // A range applies to each element of a list and each component of a vector, and the message
    // gives the index from zero: in [1, -0.5] the fault is at delays[1].
    const std::pair<std::string, std::string> cases[] = {
        {R"({"shots": 2})", "\"L\": Launcher.shots: this is state, which only the code writes"},
        {R"({"barrelAngle": 90})", "Launcher.barrelAngle: this is state"},
        {R"({"chance": 1.5})", "Launcher.chance: 1.5 is out of its range, 0 to 1"},
        {R"({"power": -1})", "Launcher.power: -1 m/s is out of its range, at least 0 m/s"},
        {R"({"delays": [1, -0.5]})", "Launcher.delays[1]: -0.5 s is out of its range, at least 0 s"},
        {R"({"reloadSeconds": 61})", "Launcher.reloadSeconds: 61 s is out of its range, 0.1 to 60 s"},
        {R"({"band": [2, -1]})", "Launcher.band[1]: -1 m is out of its range, at least 0 m"},
    };
    for (const auto& [fields, reason] : cases) {
        using namespace testing;
        // Goes through openObjects because the message also has to name the .json file.
        EXPECT_THAT([&] { openObjects(R"([{"name": "L", "components": {"Launcher": )" + fields + "}}]"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(".json: "), HasSubstr(reason))));
    }
    // The bounds themselves are inside.
    const auto launcher = make(R"({"components": {"Launcher": {"chance": 1, "power": 0, "reloadSeconds": 0.1,
                                                                 "band": [0, 5]}}})")
                              ->get<Launcher>();
    EXPECT_EQ(launcher->chance, 1);
    EXPECT_EQ(launcher->band, Vec2(0, 5));
}

TEST_F(ListingTest, StateIsRefusedInATemplateAndInWhatAnObjectChangesOfOne) {
    using namespace testing;
    // The first template is valid, so its cases fail only through the overrides. The second writes
    // state itself.
    writeContent("templates/turret.json", R"({"children": [{"name": "Gun", "components": {"Launcher": {}}}]})");
    writeContent("templates/primed.json", R"({"components": {"Launcher": {"shots": 1}}})");
    // Builds a scene whose only object takes the turret template and changes the given fields on
    // its child Gun.
    const auto turretWith = [](const std::string& fields) {
        return R"([{"name": "T", "template": "turret", "overrides": {"Gun": {"components": {"Launcher": )" + fields +
               "}}}}]";
    };
    // The last reason names the template's own file, because the mistake is there and not in the
    // scene that uses it.
    const std::pair<std::string, std::string> cases[] = {
        {turretWith(R"({"misses": 2})"), "\"T/Gun\": Launcher.misses: this is state"},
        {turretWith(R"({"barrelAngle": 1})"), "Launcher.barrelAngle: this is state"},
        {R"([{"name": "P", "template": "primed"}])", "templates/primed.json: "},
    };
    for (const auto& [objects, reason] : cases)
        EXPECT_THAT([&] { openObjects(objects); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(reason), HasSubstr("this is state"))));
    // Settings reach inside the same way.
    openObjects(turretWith(R"({"reloadSeconds": 3})"));
    EXPECT_EQ(at("T/Gun")->get<Launcher>()->barrel.seconds, 3);
}

TEST_F(ListingTest, AnAliasIsReadAndWrittenUnderItsFlatName) {
    make(R"({"name": "L", "components": {"Launcher": {"reloadSeconds": 2.5}}})");
    EXPECT_EQ(at("L")->get<Launcher>()->barrel.seconds, 2.5f);

    // The driver may set state, and shows it with the settings.
    drive("set L Launcher barrelAngle 30");
    const Json fields = drive("find Launcher")["objects"][0]["fields"];
    EXPECT_EQ(fields["reloadSeconds"], 2.5);
    EXPECT_EQ(fields["barrelAngle"], 30);
    // Neither the record behind the aliases nor the code-only member is shown.
    EXPECT_FALSE(fields.contains("barrel") || fields.contains("scratch"));

    // A refused number is not kept.
    drive("set L Launcher delays [1, 2]");
    // 0 is below the least value of 0.1, and the 2.5 from the file has to survive.
    EXPECT_FALSE(tryLine("set L Launcher reloadSeconds 0")["ok"]);
    // "+" appends to the list. The refused -1 must not stay at its end, so the list is still {1,
    // 2} below.
    EXPECT_FALSE(tryLine("set L Launcher delays {\"+\": [-1]}")["ok"]);
    EXPECT_FALSE(tryLine("set L Launcher band [-1, 0]")["ok"]);
    const auto launcher = at("L")->get<Launcher>();
    EXPECT_EQ(launcher->barrel.seconds, 2.5f);
    EXPECT_EQ(launcher->delays.items, (std::vector<float>{1, 2}));
    EXPECT_EQ(launcher->band, Vec2());
}

TEST_F(ListingTest, TheDriverDescribesUnitRangeAndState) {
    const Json fields = drive("describe Launcher")["fields"];
    // Gives a null value for an unknown name, so the comparisons below fail instead of reading a
    // field that is not there.
    const auto named = [&](const std::string& name) {
        for (const Json& field : fields)
            if (field["name"] == name) return field;
        return Json();
    };
    // Compares the whole description, so a field with an empty unit must not carry a "unit" entry,
    // nor one without an alias a "member".
    EXPECT_EQ(named("chance"), (Json{{"name", "chance"}, {"state", false}, {"least", 0.0}, {"most", 1.0}}));
    // An alias also tells which member it stands for.
    EXPECT_EQ(named("reloadSeconds")["member"], "barrel.seconds");
    EXPECT_EQ(named("reloadSeconds")["unit"], "s");
    EXPECT_EQ(named("shots")["state"], true);
    EXPECT_FALSE(tryLine("describe Nonesuch")["ok"]);
}

TEST_F(ListingTest, ACloneCopiesTheMembersOfNestedRecordsAndState) {
    const auto original = make(R"({"components": {"Launcher": {"reloadSeconds": 4, "delays": [1, 2]}}})");
    const auto launcher = original->get<Launcher>();
    // Neither this nor the shots below came from the file, so the copy can have them only from the
    // original's current values.
    launcher->barrel.angle = 45;
    launcher->shots = 3;
    // Differs from its initial 0, so a 0 in the copy shows that the member was left out.
    launcher->scratch = 7;

    const auto copy = clone(original)->get<Launcher>();
    EXPECT_EQ(copy->barrel.seconds, 4);
    EXPECT_EQ(copy->barrel.angle, 45);
    EXPECT_EQ(copy->shots, 3);
    EXPECT_EQ(copy->delays.items, (std::vector<float>{1, 2}));
    EXPECT_EQ(copy->scratch, 0) << "code-only members are the code's own business";
}

TEST_F(ListingTest, TheCheckFindsPublicMembersThatAreNeitherListedNorCodeOnly) {
    const auto classes = declaredClasses(launcherHeader);
    // The base record comes first, then the launcher, then the record nested in it under its full
    // name. The indices below rely on this order.
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes[1].bases, (std::vector<std::string>{"Component", "LauncherAim"}));
    EXPECT_EQ(classes[2].name, "Launcher::Barrel");
    // The check gets all the classes, because it has to look up the base record and the one behind
    // `barrel` to go through their members.
    EXPECT_TRUE(unlistedMembers(classes[1], *listingOf<Launcher>, classes).empty());

    // A member added to the class, to a record that aliases reach into, or to a record it derives from, is caught,
    // and so is each of several declared in one statement.
    std::string grown = launcherHeader;
    // Replacing nothing inserts the text before the place found. The spaces in the search belong
    // to it: four find a member of an outer class, eight one of Barrel.
    grown.replace(grown.find("    int scratch"), 0, "    Vec3 aim;\n    float recoil = 0.5f, kick = 1;\n");
    grown.replace(grown.find("        float angle"), 0, "        int rounds = 6;\n");
    grown.replace(grown.find("    float spread"), 0, "    bool wobbles = false;\n");
    const auto grownClasses = declaredClasses(grown);
    // Members of the base come first under plain names, then the launcher's own in the order of
    // declaration. Those of a nested record carry its name, as in barrel.rounds.
    EXPECT_EQ(unlistedMembers(grownClasses[1], *listingOf<Launcher>, grownClasses),
              (std::vector<std::string>{"wobbles", "barrel.rounds", "aim", "recoil", "kick"}));
}

TEST_F(ListingTest, TheCheckReadsAClassDefinedOutOfLineUnderItsOwnName) {
    // As a .cpp defines the workings that its header only declares: none of them are the launcher's members.
    const std::string withWorkings = std::string(launcherHeader) + "struct Launcher::Workings { int heat = 0; };\n";
    // The class defined outside is the fourth found, and its `heat` must not be reported as a
    // member of the launcher.
    const auto classes = declaredClasses(withWorkings);
    ASSERT_EQ(classes.size(), 4u);
    EXPECT_EQ(classes[3].name, "Launcher::Workings");
    EXPECT_TRUE(unlistedMembers(classes[1], *listingOf<Launcher>, classes).empty());
}

TEST_F(ListingTest, TheCheckTellsRecordsOfOneNameInOtherNamespacesApart) {
    // Two concerns may each call a settings record by the same name, in a namespace of their own.
    const std::string decoy = "namespace other { struct LauncherAim { int decoy = 0; }; }\n";
    std::string qualified = launcherHeader;
    // The three edits move the real record into a namespace and name it from there as the base.
    qualified.replace(qualified.find("struct LauncherAim"), 0, "namespace aims {\n");
    qualified.replace(qualified.find("class Launcher"), 0, "}\n");
    // The search includes "public" so that it finds the base in the class's head and not the
    // definition of the record.
    qualified.replace(qualified.find("LauncherAim {\npublic"), 0, "aims::");
    // The decoy stands once before and once after the qualified header, so taking simply the first
    // or the last record of that name would fail in one of them.
    for (const std::string& header : {decoy + launcherHeader, decoy + qualified, qualified + decoy}) {
        const auto classes = declaredClasses(header);
        // Looked up by name, because the decoy shifts the launcher's place in the list.
        const auto launcher = std::ranges::find(classes, "Launcher", &DeclaredClass::name);
        ASSERT_NE(launcher, classes.end());
        EXPECT_TRUE(unlistedMembers(*launcher, *listingOf<Launcher>, classes).empty()) << header;
    }
}

} // namespace
} // namespace platform
