#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "inventory/bank/inventory_bank_manager.h"
#include "inventory/bank/inventory_bank_system.h"
#include "inventory/catalogue/inventory_info.h"
#include "inventory/manager/inventory_manager.h"
#include "inventory/stations/save_game_system.h"
#include "platform/input/input.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/selectable.h"
#include "platform/ui/button.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/play_test.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {
namespace {

/// The saves station beside the vault's player, whose inventory saves and loads with the game, in a scene of the
/// project's list so that a load can open it.
class VaultSaves : public PlayTest {
protected:
    VaultSaves() {
        std::string project = *Files::read(testFile("../content/project.json"));
        const std::string list = "\"scenes\": [";
        project.insert(project.find(list) + list.size(), "\"saves_vault\", ");
        writeContent("project.json", project);
        writeContent("scenes/saves_vault.json", R"({"objects": [
            {"template": "sky/morning"},
            {"template": "yard/grounds"},
            {"template": "managers", "components": {"gameManager": {
              "loadEnabled": true, "slotBySaveStation": 3, "mainPlayerSceneObject": "/Players/Player 1/Character",
              "mainPlayerCameraSceneObjec": "/Players/Player 1/Camera Rig",
              "currentPlayerCamera": "/Players/Player 1/Camera Rig"}}},
            {"template": "inventory/catalogue",
             "components": {"inventoryListManager": {"mainInventoryBankManager": "/Stations/Saves/Bank"}}},
            {"template": "player/players", "children": [
              {"template": "vault/player", "name": "Player 1", "position": [0, 0, 11], "include": ["player/saves"]}]},
            {"name": "Stations", "children": [{"name": "Saves", "position": [0, 0, 20], "include": ["vault/saves"]}]}]})");
        relaunch();
        open();
    }

    void open() {
        openScene("saves_vault");
        stepSeconds(1.5f);
        findPlayerAndBank();
    }

    /// After a load, which makes the scene anew.
    void findPlayerAndBank() {
        hero = at("Players/Player 1/Character");
        inventory = hero->get<inventoryManager>();
        bank = at("Stations/Saves/Bank")->get<inventoryBankManager>();
    }

    /// Into the console's first slot, by pointer.
    void saveAtTheConsole() {
        useFrom({-5.4f, 0, 18});
        tap(saveMenu + "Slots/Window/Content/Save Slot");
        step(2);
        tap(saveMenu + "Actions/Save");
        step(2);
        press("E");
        stepSeconds(1);
    }

    void loadAtTheConsole() {
        useFrom({-5.4f, 0, 18});
        tap(saveMenu + "Slots/Window/Content/Save Slot");
        step(2);
        tap(saveMenu + "Actions/Load");
        step(3);
        stepSeconds(1.5f);
        findPlayerAndBank();
    }

    /// Moves the player's fuel into the shared bank by dragging; gives the units moved.
    int bankTheFuel() {
        useFrom({2.7f, 0, 20});
        const int fuel = held("Fuel Can");
        drag(playerIcon("Fuel Can"), bank->bankInventorySlots->find("List"));
        press("E");
        stepSeconds(1);
        return fuel;
    }

    Ref<SceneObject> playerIcon(const std::string& name) const {
        for (Shared<inventoryInfo> entry : bank->playerInventoryList)
            if (entry->Name == name) return entry->button->object;
        return nullptr;
    }

    /// Stands the hero before a device, facing it along +x, and uses it.
    void useFrom(Vec3 place) {
        hero->setPose(place, Quat::euler(0, 90, 0));
        stepSeconds(0.5f);
        press("E");
        stepSeconds(1);
    }

    Vec2 centreOf(Ref<SceneObject> widget) const {
        const std::string path = widget->path();
        const Json answer = driveLineConst("widgets");
        for (const Json& entry : answer["widgets"])
            if (entry["path"].get<std::string>() == path) return {entry["x"], entry["y"]};
        ADD_FAILURE() << "no widget " << path;
        return {};
    }
    Json driveLineConst(const std::string& line) const { return const_cast<VaultSaves*>(this)->driveLine(line); }

    /// Drags with the mouse from one widget to another (or below its centre), holding on the way.
    void drag(Ref<SceneObject> from, Ref<SceneObject> to, float below = 0) {
        const Vec2 start = centreOf(from), end = centreOf(to) - Vec2{0, below};
        drive("mouse at {} {}", start.x, start.y);
        drive("key Mouse0 down");
        stepSeconds(0.6f); // long enough for the drag icon
        drive("mouse at {} {}", end.x, end.y);
        step(2);
        drive("key Mouse0 up");
        step(2);
    }

    /// The same with a finger.
    void touchDrag(Ref<SceneObject> from, Ref<SceneObject> to) {
        const Vec2 start = centreOf(from), end = centreOf(to);
        drive("touch 1 down {} {}", start.x, start.y);
        stepSeconds(0.6f);
        drive("touch 1 move {} {}", end.x, end.y);
        step(2);
        drive("touch 1 up {} {}", end.x, end.y);
        step(2);
    }

    int held(const std::string& name) const {
        int units = 0;
        for (Shared<inventoryInfo> slot : inventory->inventoryList)
            if (slot->Name == name) units += slot->amount;
        return units;
    }
    int banked(const std::string& name) const {
        for (Shared<inventoryInfo> entry : bank->bankInventoryList)
            if (entry->Name == name) return entry->amount;
        return 0;
    }

    const std::string saveMenu = "Stations/Saves/Save Station/Save Canvas/Save Menu/";
    Ref<SceneObject> hero;
    Ref<inventoryManager> inventory;
    Ref<inventoryBankManager> bank;
};

TEST_F(VaultSaves, ObjectsGoIntoTheBankAndTheSupplyBoxOnlyGives) {
    const int fuel = held("Fuel Can");
    ASSERT_GT(fuel, 0);
    useFrom({2.7f, 0, 20});
    ASSERT_TRUE(bank->menuOpened);
    drag(playerIcon("Fuel Can"), bank->bankInventorySlots->find("List"));
    drive("shot /tmp/saves/bank_menu.png");
    EXPECT_EQ(held("Fuel Can"), 0);
    EXPECT_EQ(banked("Fuel Can"), fuel);

    press("E");
    stepSeconds(1);
    EXPECT_FALSE(bank->menuOpened);

    // The red box shows its own list; the player's objects stay where they are.
    useFrom({2.7f, 0, 23});
    ASSERT_TRUE(bank->menuOpened);
    EXPECT_FALSE(bank->canDropObjectsToInventoryBank);
    const int batteries = held("Battery");
    drag(playerIcon("Battery"), bank->bankInventorySlots->find("List"));
    EXPECT_EQ(held("Battery"), batteries);
    touchDrag(bank->currentBankInventoryList[0]->button->object, bank->playerInventorySlots->find("List"));
    EXPECT_EQ(held("Battery"), batteries + 2);
    drive("shot /tmp/saves/supply_box.png");
}

// The bank's menu says how an object goes across, which its icons do not show: a line between the two lists, clear
// of them and of the preview's buttons above it.
TEST_F(VaultSaves, TheBanksMenuSaysThatAnObjectIsDraggedAcross) {
    useFrom({2.7f, 0, 20});
    ASSERT_TRUE(bank->menuOpened);
    const Ref<SceneObject> hint = bank->inventoryMenu->find("Hint");
    ASSERT_TRUE(hint && hint->isActive());
    EXPECT_THAT(hint->get<Text>()->text, testing::HasSubstr("Drag an icon to the other side"));
    const Rect shown = hint->get<Widget>()->screenRect();
    for (const Ref<SceneObject>& other :
         {bank->playerInventorySlots, bank->bankInventorySlots, bank->inventoryObjectRenderPanel->find("Turn")})
        EXPECT_FALSE(shown.overlaps(other->get<Widget>()->screenRect())) << other->name();
    drive("shot /tmp/saves/bank_hint.png");
}

// Esc, or the pad's B, leaves the console as it leaves the bank's menu, and the game runs on; the next press pauses it.
TEST_F(VaultSaves, EscOrThePadsBLeavesTheConsoleWithoutPausing) {
    const auto station = at("Stations/Saves/Save Station")->get<saveGameSystem>();
    const auto menus = at("Players/Player 1/Managers")->get<menuPause>();
    for (const std::string& key : {std::string("Escape"), keyName(padKey(0, PadButton::b))}) {
        SCOPED_TRACE(key);
        useFrom({-5.4f, 0, 18});
        ASSERT_TRUE(station->usingSaveStation);
        press(key);
        stepSeconds(1);
        EXPECT_FALSE(station->usingSaveStation);
        EXPECT_FALSE(menus->gamePaused);
        EXPECT_FALSE(hero->get<playerController>()->isUsingDevice());
    }
    press("Escape");
    EXPECT_TRUE(menus->gamePaused) << "no menu is left open to close instead";
}

// By pad, A presses the control with the ring and Y, which uses devices, leaves the console, so that no other control
// of its menu may show either as its own: LOAD showed A and DELETE Y, and neither pressed them.
TEST_F(VaultSaves, ByPadTheConsolesMenuShowsNoCapThatAnotherControlAnswers) {
    useFrom({-5.4f, 0, 18});
    ASSERT_TRUE(at("Stations/Saves/Save Station")->get<saveGameSystem>()->usingSaveStation);
    drive("pad axis 1 0.5"); // the pad taken up shows its caps
    step(2);
    drive("pad axis 1 0");
    step(2);
    ASSERT_EQ(Input::lastDevice(), InputDevice::pad);
    const std::string confirms = keyCaption(padKey(0, PadButton::a));
    const std::string leaves = keyCaption(padKey(0, PadButton::y));
    int caps = 0;
    for (const Ref<Shortcut>& shortcut : at(saveMenu)->getAllInChildren<Shortcut>()) {
        const std::string cap = shortcut->hint();
        if (cap.empty()) continue;
        ++caps;
        const Ref<Selectable> control = shortcut->object->get<Selectable>();
        const bool ringed = control && control->isFocused();
        EXPECT_TRUE(ringed || cap != confirms) << shortcut->object->name() << " shows " << cap;
        EXPECT_NE(cap, leaves) << shortcut->object->name() << " shows " << cap;
    }
    EXPECT_GE(caps, 2) << "SAVE's X and the close button's B";
}

// By pad, A chooses the slot with the ring and X saves into it, and does nothing more: X also clicks where the pad's
// cursor rests at a device, in the middle of the screen over the second slot, which it chose after the save, so that
// the lit slot and the ring disagreed and SAVE offered another save at once.
TEST_F(VaultSaves, ByPadXSavesIntoTheSlotWithTheRingAndChoosesNoOther) {
    const auto station = at("Stations/Saves/Save Station")->get<saveGameSystem>();
    const auto push = [&](PadButton button) {
        drive("pad button {} down", int(button));
        step(2);
        drive("pad button {} up", int(button));
        step(2);
    };
    drive("pad axis 1 0"); // the pad taken up
    step(2);
    hero->setPose({-5.4f, 0, 18}, Quat::euler(0, 90, 0));
    stepSeconds(0.5f);
    push(PadButton::y);
    stepSeconds(1);
    ASSERT_TRUE(station->usingSaveStation);
    push(PadButton::a); // the first puts the ring on the first slot, the second chooses it
    push(PadButton::a);
    ASSERT_EQ(station->currentButtonIndex, 0);
    push(PadButton::x);
    stepSeconds(0.5f);
    EXPECT_TRUE(station->saveGameListElements[0]->infoAdded);
    EXPECT_FALSE(station->saveGameListElements[1]->infoAdded);
    EXPECT_EQ(station->currentButtonIndex, -1) << "a save leaves no slot chosen";
    ASSERT_TRUE(Selection::current());
    EXPECT_EQ(Selection::current()->name(), "Save Slot") << "the ring stays on the first";
}

// Without a slot limit the player's side grows and shrinks with a move; each entry keeps a widget of its own.
TEST_F(VaultSaves, WithoutASlotLimitThePlayersSideKeepsAWidgetForEachEntry) {
    inventory->infiniteSlots = true;
    useFrom({2.7f, 0, 20});
    const auto bound = [&] {
        ASSERT_EQ(bank->playerIconElementList.size(), bank->playerInventoryList.size());
        for (int i = 0; i < bank->playerInventoryList.size(); ++i)
            EXPECT_TRUE(bank->playerInventoryList[i]->menuIconElement == bank->playerIconElementList[i]) << i;
    };
    const int before = bank->playerInventoryList.size();
    drag(playerIcon("Fuel Can"), bank->bankInventorySlots->find("List"));
    const int after = bank->playerInventoryList.size();
    EXPECT_LT(after, before); // the emptied slot, and the empty ones before it, are gone
    bound();
    // Let go below the player's icons: over one, the two objects would change sides.
    drag(bank->currentBankInventoryList[0]->button->object, bank->playerInventorySlots->find("List"), 170);
    EXPECT_EQ(bank->playerInventoryList.size(), after + 1);
    bound();
}

TEST_F(VaultSaves, ALoadedSaveBringsBackThePlaceTheInventoryAndTheBank) {
    const int fuel = bankTheFuel();
    saveAtTheConsole();
    const int cells = held("Cell");

    relaunch();
    open();
    EXPECT_EQ(held("Fuel Can"), fuel); // a new game starts from the start lists
    EXPECT_EQ(banked("Fuel Can"), 0);
    loadAtTheConsole();
    EXPECT_TRUE(isNear(hero->position(), at("Stations/Saves/Save Station/Spot")->position(), 0.05f));
    EXPECT_EQ(held("Fuel Can"), 0);
    EXPECT_EQ(held("Cell"), cells);
    EXPECT_EQ(banked("Fuel Can"), fuel);
}

// Quitting and starting the game again: the title page's Continue opens the latest save.
TEST_F(VaultSaves, ContinueOnTheTitlePageBringsBackTheLatestSave) {
    const auto rifle = [&] {
        return hero->parent()->find("**/Weapons/Rifle")->get<IKWeaponSystem>()->getWeaponSystemManager();
    };
    rifle()->weaponSettings.clipSize = 3;
    rifle()->weaponSettings.remainAmmo = 4;
    const int fuel = bankTheFuel();
    saveAtTheConsole();

    relaunch();
    Preferences::setInt("language_selected", 1); // the title page, not the choice of language
    openScene("main_menu");
    step(30);
    tap("Canvas/Title/Choices/Continue");
    ASSERT_TRUE(stepUntil([] { return Scenes::currentName() == "saves_vault"; }));
    stepSeconds(1.5f);
    findPlayerAndBank();
    drive("shot /tmp/saves/continued.png");
    EXPECT_TRUE(isNear(hero->position(), at("Stations/Saves/Save Station/Spot")->position(), 0.05f));
    EXPECT_EQ(held("Fuel Can"), 0);
    EXPECT_EQ(banked("Fuel Can"), fuel);
    EXPECT_EQ(rifle()->weaponSettings.clipSize + rifle()->weaponSettings.remainAmmo, 7);
    EXPECT_EQ(drive("stats")["faults"], 0);
}

// The pad walks the bank's icons; A sends the chosen one across, which a click of the mouse does not.
TEST_F(VaultSaves, ThePadMovesObjectsIntoTheBankAndOut) {
    const int fuel = held("Fuel Can");
    useFrom({2.7f, 0, 20});
    ASSERT_TRUE(bank->menuOpened);
    const Vec2 icon = centreOf(playerIcon("Fuel Can"));
    drive("mouse at {} {}", icon.x, icon.y);
    press("Mouse0");
    step(2);
    EXPECT_EQ(held("Fuel Can"), fuel) << "a click only chooses";

    const auto padPress = [&](int button) {
        drive("pad button {} down", button);
        step(2);
        drive("pad button {} up", button);
        step(2);
    };
    const auto walkTo = [&](Ref<SceneObject> target) {
        for (int moves = 0; moves < 20 && Selection::current() != target; ++moves) {
            const Vec2 from = Selection::current() ? centreOf(Selection::current()) : Vec2{};
            const Vec2 to = centreOf(target);
            const Vec2 way = std::abs(to.x - from.x) > std::abs(to.y - from.y) ? Vec2{to.x > from.x ? 1.f : -1.f, 0}
                                                                               : Vec2{0, to.y > from.y ? 1.f : -1.f};
            drive("pad axis 0 {}", way.x);
            drive("pad axis 1 {}", -way.y); // the pad's own axis grows downward
            step(3);
            drive("pad axis 0 0");
            drive("pad axis 1 0");
            step(3);
        }
        return Selection::current() == target;
    };
    drive("pad axis 0 0");
    step(2);
    ASSERT_TRUE(walkTo(playerIcon("Fuel Can"))) << "the stick reaches the player's icons";
    padPress(0);
    EXPECT_EQ(held("Fuel Can"), 0);
    EXPECT_EQ(banked("Fuel Can"), fuel);
    drive("shot /tmp/saves/bank_by_pad.png");

    ASSERT_TRUE(walkTo(bank->currentBankInventoryList.last()->button->object)) << "and the bank's";
    padPress(0);
    EXPECT_EQ(held("Fuel Can"), fuel);
    EXPECT_EQ(banked("Fuel Can"), 0);
    padPress(1); // B closes the menu
    stepSeconds(1);
    EXPECT_FALSE(bank->menuOpened);
}

// The inventory gives the vault's weapons back; the weapons' own saved list once gave nothing, so their rounds were
// refilled by every load.
TEST_F(VaultSaves, ALoadedSaveGivesTheWeaponsInTheInventoryTheirRoundsBack) {
    const auto rifle = [&] {
        return hero->parent()->find("**/Weapons/Rifle")->get<IKWeaponSystem>()->getWeaponSystemManager();
    };
    playerWeaponSystem::weaponInfo& record = rifle()->weaponSettings;
    const int full = record.clipSize + record.remainAmmo;
    record.clipSize = 3;
    record.remainAmmo = 4;
    saveAtTheConsole();

    relaunch();
    open();
    EXPECT_EQ(rifle()->weaponSettings.clipSize + rifle()->weaponSettings.remainAmmo, full); // a new game
    loadAtTheConsole();
    EXPECT_EQ(rifle()->weaponSettings.clipSize + rifle()->weaponSettings.remainAmmo, 7);
}

} // namespace
} // namespace game

namespace game {
namespace {

class Vault : public PlayTest {};

// The vault's other stations may still warn of what is not built; the saves station and its boxes find all they need.
TEST_F(Vault, HasTheSavesStationAndItsBoxesFindTheirKinds) {
    openScene("vault");
    stepSeconds(1);
    const Ref<SceneObject> hero = at("Players/Player 1/Character");
    hero->setPose(at("Stations/Saves")->pointToWorld({-2, 0, -8}), Quat::euler(0, 20, 0));
    stepSeconds(1.5f);
    drive("shot /tmp/saves/vault_saves.png");
    EXPECT_EQ(drive("stats")["faults"], 0);
    EXPECT_FALSE(warned("of the catalogue, which has no such entry"));
    EXPECT_EQ(at("Stations/Saves/Supply Box")->get<inventoryBankSystem>()->bankInventoryList.size(), 2);
}

} // namespace
} // namespace game
