#include "foundation/devices/using_devices_system.h"
#include "foundation/menu/menu_pause.h"
#include "frontend/menu/scene_load_system.h"
#include "platform/scene/project.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "support/play_test.h"
#include "support/runner_bot.h"

namespace game {
namespace {

/// The scene terminals of the yard, the range and the compound, played by keys and taps.
class SceneMenu : public PlayTest {
protected:
    /// Stands the hero 1.2 m in front of the terminal, facing it, and opens its list.
    void openList(const std::string& terminalPath) {
        stepSeconds(1);
        const Ref<SceneObject> terminal = at(terminalPath + "/Gate Terminal");
        const Ref<SceneObject> hero = at("Players/Player 1/Character");
        hero->setPose(terminal->position() - terminal->forward() * 1.2f, terminal->rotation());
        stepSeconds(1);
        press("E");
        stepSeconds(1);
        list = terminalPath + "/Gate Canvas/Scenes/List/Window/Content/";
        ASSERT_TRUE(at(terminalPath + "/Gate Canvas/Scenes")->isActiveSelf());
        // A list longer than its window opens at its top, its first entry in view.
        EXPECT_EQ(at(terminalPath + "/Gate Canvas/Scenes/List")->get<ScrollView>()->position().y, 1);
    }
    /// Scrolls the list by the wheel until the entry is in view, and presses it.
    void choose(const std::string& slot, const std::string& scene) {
        drive("mouse at 640 360");
        for (int turn = 0; turn < 20 && tryLine("tap \"" + list + slot + "\"")["ok"] != true; ++turn) {
            drive("wheel {}", slot.ends_with(" 1") ? 1 : -1);
            step(5);
        }
        step(3);
        ASSERT_EQ(Scenes::currentName(), scene);
        sendTitleCardsAway();
    }
    std::string entryName(const std::string& slot) const { return at(list + slot + "/Name")->get<Text>()->text; }

    std::string list;
};

TEST_F(SceneMenu, ListsTheScenesThereAreAndGoesToEachAndBack) {
    openScene("yard");
    openList("Stations/Scene Gate/Scene Terminal");
    // Numbered by their place in the list; those the project lacks are left out and keep their number.
    const auto menu = at("Stations/Scene Gate/Scene Terminal")->get<sceneLoadSystem>();
    int listed = 0;
    for (int index = 0; index < menu->sceneInfoList.size(); ++index) {
        const auto& scene = *menu->sceneInfoList[index];
        std::string name = scene.Name;
        name[0] = char(std::tolower(name[0]));
        const bool inProject = project().scenes.contains(name);
        EXPECT_EQ(scene.addSceneToList, inProject) << name;
        if (!inProject) continue;
        ++listed;
        EXPECT_EQ(entryName(fmt::format("Scene Slot {}", index + 1)), fmt::format("{} - {}", index + 1, scene.Name));
        EXPECT_EQ(Scenes::nameAt(scene.sceneNumber), name);
    }
    EXPECT_GE(listed, 3); // the yard, the range and the compound at least
    drive("shot /tmp/saves/scene_menu.png");

    choose("Scene Slot 2", "range");
    openList("Stations/Scene Gate/Scene Terminal");
    choose("Scene Slot 1", "yard");
    openList("Stations/Scene Gate/Scene Terminal");
    choose("Scene Slot 4", "compound");
    openList("Scene Terminal");
    choose("Scene Slot 3", "garage");
    openList("Scene Terminal");
    choose("Scene Slot 1", "yard");
}

// The open list is one of the player's menus, as the save station's is: the pause key closes it and leaves the game
// running, instead of pausing behind it with the pause menu's buttons covered.
TEST_F(SceneMenu, ThePauseKeyClosesTheListWithoutPausing) {
    openScene("yard");
    const Ref<SceneObject> list = at("Stations/Scene Gate/Scene Terminal/Gate Canvas/Scenes");
    const auto menus = at("Players/Player 1/Managers")->get<menuPause>();
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        openList("Stations/Scene Gate/Scene Terminal");
        EXPECT_TRUE(menus->playerMenuActive);
        press("Escape");
        stepSeconds(1);
        EXPECT_FALSE(list->isActiveSelf());
        EXPECT_FALSE(menus->isMenuPaused());
        EXPECT_FALSE(menus->playerMenuActive);
        EXPECT_EQ(Clock::scale(), 1);
    }
    // Once it is closed, the key pauses again.
    press("Escape");
    stepSeconds(0.5f);
    EXPECT_TRUE(menus->isMenuPaused());
}

// A new player comes along the row's path, turns in at the sign and walks up to the terminal, stopping wherever
// it seems near enough: straight before its screen, or a stride to one side.
TEST_F(SceneMenu, TheYardsTerminalIsOfferedWhereverAPlayerStopsBeforeIt) {
    openScene("yard");
    const Ref<SceneObject> terminal = at("Stations/Scene Gate/Scene Terminal/Gate Terminal");
    const Ref<SceneObject> list = at("Stations/Scene Gate/Scene Terminal/Gate Canvas/Scenes");
    const Ref<SceneObject> icon = at("Players/Player 1/Managers/Canvas/Devices/Use Icon");
    const Ref<SceneObject> hero = at("Players/Player 1/Character");
    const auto user = hero->get<usingDevicesSystem>();
    // The screen looks along -z, so a place before it is at a negative z of its own: metres out, and to the side.
    const Vec3 onThePath = terminal->pointToWorld({-4, 0, -12});
    for (const Vec3 stop : {Vec3{0, 0, -3}, Vec3{0, 0, -1.5f}, Vec3{-1.5f, 0, -2}, Vec3{1.5f, 0, -2}}) {
        SCOPED_TRACE(testing::PrintToString(stop));
        hero->setPosition(onThePath);
        stepSeconds(0.5f);
        const Vec3 place = terminal->pointToWorld(stop);
        const auto way = [&] { return (place - hero->position()).withY(0); };
        ASSERT_TRUE(RunnerBot(*world).moveUntil(way, [&] { return way().length() < 0.3f; }));
        stepSeconds(0.5f);
        EXPECT_EQ(user->objectToUse, terminal);
        EXPECT_TRUE(icon->isActive());
        press("E");
        stepSeconds(1);
        EXPECT_TRUE(list->isActiveSelf());
        press("E");
        stepSeconds(1);
        EXPECT_FALSE(list->isActiveSelf());
    }
}

} // namespace
} // namespace game
