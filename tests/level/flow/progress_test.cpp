/*
 * Checks what carries over between levels: the analytics events for starts and wins, the single
 * game_data object, and what the fight screen shows. Events are read back from the file that the
 * analytics write, so the tests see what was really recorded.
 */
#include "platform/services/analytics.h"
#include "support/level_test.h"

#include <fstream>

namespace game {
namespace {

using Events = std::vector<std::string>;

class ProgressTest : public LevelTest {
protected:
    void addAdsObject() { Scenes::keep(make(R"({"tag": "ads_obj", "components": {"Get_Data_From_Server": {}}})")); }
    /// Each as "name level".
    static Events levelEvents() {
        // The file holds one JSON object per line. Events without a level number are left out, so
        // unrelated ones cannot upset the comparisons.
        Events events;
        std::ifstream file(Analytics::file());
        for (std::string line; std::getline(file, line);) {
            const Json event = Json::parse(line);
            if (event["values"].contains("level_number"))
                events.push_back(event["event"].get<std::string>() + " " + event["values"]["level_number"].dump());
        }
        return events;
    }
};

TEST_F(ProgressTest, EachLevelsFirstStartIsReportedOnceAndInOrder) {
    const auto start = [&](int level) {
        game_data::Instance()->level_no = level;
        openObjects(R"([{"components": {"level_Start_analytics": {}}}])");
        step();
    };
    Preferences::setInt("level_start_count", 1);
    start(1);
    EXPECT_EQ(Preferences::getInt("level_start_count"), 1); // Kept for a start with the ads object.

    addAdsObject();
    // The stored count is 1, so level 0 is passed over and 1 is reported. Level 3 comes too early,
    // 2 is next in line, and its repeat is no longer a first start.
    for (const int level : {0, 1, 3, 2, 2})
        start(level);
    EXPECT_EQ(levelEvents(), (Events{"korvane_Level_Start 1", "korvane_Level_Start 2"}));
}

TEST_F(ProgressTest, OnlyTheWinThatUnlocksALevelIsReported) {
    addAdsObject();
    game_data::Instance()->set_level_no(3);
    // Level 3 is the furthest one open. Winning level 1 opens nothing, the first win of 3 does,
    // and the second win finds the next level already open.
    for (const int level : {1, 3, 3}) {
        openLevel(level);
        findComponent<IngameGui>()->game_ended(true);
    }
    EXPECT_EQ(levelEvents(), Events{"korvane_Level_Complete 3"});
}

TEST_F(ProgressTest, OneGameDataInASceneIsAdoptedAndSeveralAreReplaced) {
    const std::string holder = R"({"components": {"game_data": {"level_no": 7}}})";
    openObjects("[" + holder + "]");
    EXPECT_EQ(game_data::Instance()->level_no, 7);
    EXPECT_EQ(game_data::Instance()->object->name(), "game_data");

    openObjects("[" + holder + "," + holder + "]");
    // Two holders are replaced by a fresh object that starts at 1. The increment marks it, so the
    // 2 read after the next scene proves that the same object lived on.
    EXPECT_EQ(game_data::Instance()->level_no++, 1);
    step();
    EXPECT_EQ(findAllComponents<game_data>().size(), 1);
    openObjects("[]");
    EXPECT_EQ(game_data::Instance()->level_no, 2);
}

TEST_F(ProgressTest, TheLevelShowsTheChosenFightersPortraitAndTheEnemyThatWasHit) {
    game_data::Instance()->set_ist_character_no(2);
    startLevel(1);
    jumpToNextFight();
    EXPECT_EQ(at("Canvas/HUD/Fight/Health/Portrait")->get<Image>()->picture, Asset<Texture>::load("portraits/hero_2"));
    // The bar stays hidden until an enemy loses health, and then shows for that enemy.
    EXPECT_FALSE(shown("Canvas/HUD/Fight/Enemy Health/Bar"));
    findWithTag("Enemy")->get<HealthSystem>()->SubstractHealth(5);
    EXPECT_TRUE(shown("Canvas/HUD/Fight/Enemy Health/Bar"));
}

} // namespace
} // namespace game
