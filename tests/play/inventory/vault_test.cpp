#include "foundation/input/input_manager.h"
#include "hud/log/objective_log_system.h"
#include "inventory/manager/inventory_manager.h"
#include "inventory/pickups/pick_up_object.h"
#include "inventory/use/use_inventory_object.h"
#include "platform/animation/clip_player.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/text.h"
#include "support/open_menus.h"
#include "support/play_test.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

/// The vault's player at the gate, by real input only.
class Vault : public PlayTest {
protected:
    void SetUp() override {
        openScene("vault");
        inventory = at("Players/Player 1/Character")->get<inventoryManager>();
        step(30);
    }

    /// By its key; the panel is ready to take presses a few frames later.
    void openBag() {
        press("I");
        step(10);
    }

    static std::string slotPath(int number) {
        return fmt::format("{}/Panel/Slots/Window/Content/Inventory Object-{}", menu, number);
    }
    static std::string action(const std::string& name) { return fmt::format("{}/Panel/Actions/{}", menu, name); }

    /// Where a widget is on screen now, as a press would reach it.
    Vec2 placeOf(const std::string& path) {
        const Json widgets = drive("widgets")["widgets"];
        for (const auto& widget : widgets)
            if (widget["path"] == path) return {widget["x"], widget["y"]};
        ADD_FAILURE() << path << " is not on screen";
        return {};
    }

    /// Drags with the mouse from one widget to another, slowly enough to count as a drag.
    void drag(const std::string& from, const std::string& to) {
        const Vec2 start = placeOf(from);
        const Vec2 end = placeOf(to);
        drive("mouse at {} {}", start.x, start.y);
        step();
        drive("key Mouse0 down");
        step(3);
        drive("mouse at {} {}", (start.x + end.x) / 2, (start.y + end.y) / 2);
        step(int(inventory->timeToDrag * 60) + 5);
        drive("mouse at {} {}", end.x, end.y);
        step(5);
        drive("key Mouse0 up");
        step(5);
    }

    /// The slot numbered as its widget is, from 1.
    Shared<inventoryInfo> slot(int number) const { return inventory->inventoryList[number - 1]; }

    static constexpr const char* menu = "Players/Player 1/Managers/Canvas/Inventory";
    Ref<inventoryManager> inventory;
};

TEST_F(Vault, TheBagOpensByKeyPadAndFingerOnTheStartList) {
    // Not while the game is paused.
    press("Escape");
    step(10);
    openBag();
    EXPECT_FALSE(inventory->inventoryOpened);
    press("Escape");
    step(10);

    openBag();
    ASSERT_TRUE(inventory->inventoryOpened);
    EXPECT_EQ(slot(1)->Name, "Pistol");
    EXPECT_EQ(slot(4)->Name, "Key");
    tap(slotPath(4));
    EXPECT_EQ(at(fmt::format("{}/Panel/Information/Name", menu))->get<Text>()->text, "Key");
    press("I");
    EXPECT_FALSE(inventory->inventoryOpened);

    // The pad's Back opens the first player menu, which the vault's player has as the inventory. The driver plugs
    // the pad in at its first use, which is no press.
    drive("pad axis 0 0");
    step(2);
    drive("pad button 6 down");
    step(2);
    drive("pad button 6 up");
    step(2);
    EXPECT_TRUE(inventory->inventoryOpened);
    // The stick walks to a control of the menu, and A presses it: a slot is chosen as by a finger.
    drive("pad axis 1 1");
    step(3);
    drive("pad axis 1 0");
    step(3);
    drive("pad button 0 down");
    step(2);
    drive("pad button 0 up");
    step(2);
    ASSERT_TRUE(inventory->currentInventoryObject) << "the pad reaches the slots";
    EXPECT_EQ(at(fmt::format("{}/Panel/Information/Name", menu))->get<Text>()->text,
              inventory->currentInventoryObject->Name);
    drive("pad button 6 down");
    step(2);
    drive("pad button 6 up");
    step(2);
    EXPECT_FALSE(inventory->inventoryOpened);

    const Vec2 bag = placeOf("Players/Player 1/Managers/Canvas/Player HUD/Bag");
    drive("touch 1 down {} {}", bag.x, bag.y);
    step(2);
    drive("touch 1 up {} {}", bag.x, bag.y);
    step(2);
    EXPECT_TRUE(inventory->inventoryOpened);
}

// The HUD's buttons show the keys and pad buttons of the actions that do what they do, as they are bound now. The
// bag's pad button opens it as the first of the player's menus, and must not press the bag's button as well.
TEST_F(Vault, TheHudsButtonsShowTheirActionsBindingsAndThePadOpensTheBagOnce) {
    const std::string hud = "Players/Player 1/Managers/";
    const Ref<inputManager> catalogue = findComponent<inputManager>();
    const struct {
        const char* button;
        const char* keyAction;
        const char* key;
        const char* padAction;
        const char* padButton;
        PadButton shown;
    } rebinds[] = {
        {"Canvas/Player HUD/Map Button", "Map", "F6", "Open Map", "TopDPadY", PadButton::up},
        {"Canvas/Player HUD/Log Button", "Objective Log", "L", "Objective Log", "LeftStickClick", PadButton::leftStick},
        {"Canvas/Player HUD/Mode Badge", "Change Mode", "K", "Change Mode", "LeftDPadX", PadButton::left},
        {"Menus/Pause Button", "Pause", "F9", "Pause", "RightStickClick", PadButton::rightStick},
        {"Canvas/Map Menu/Menu/Floor/Up", "Next Floor", "Equals", "Next Floor", "RightBumper", PadButton::rightBumper}};
    const auto rebind = [&](const std::string& action, const std::function<bool(int, int)>& change) {
        for (int group = 0; group < catalogue->multiAxesList.size(); ++group) {
            const int index = catalogue->multiAxesList[group].axes.indexWhere(
                [&](const auto& entry) { return entry.Name == action; });
            if (index >= 0) return change(group, index);
        }
        return false;
    };
    for (const auto& line : rebinds) {
        ASSERT_TRUE(rebind(line.keyAction, [&](int group, int index) {
            return catalogue->changeKeyValue(line.key, group, index);
        })) << line.keyAction;
        ASSERT_TRUE(rebind(line.padAction, [&](int group, int index) {
            return catalogue->changeGamepadKeyValue(line.padButton, group, index);
        })) << line.padAction;
    }
    const auto shortcut = [&](const char* button) { return at(hud + button)->get<Shortcut>(); };
    const Ref<Shortcut> bag = shortcut("Canvas/Player HUD/Bag");
    at(hud + "Canvas/Map Menu/Menu")->setActive(true); // as the open map shows its floors' buttons
    step();
    for (const auto& line : rebinds)
        EXPECT_EQ(shortcut(line.button)->hint(), keyCaption(keyNamed(line.key))) << line.button;
    EXPECT_EQ(bag->hint(), "I");

    drive("pad axis 0 0");
    step(2);
    for (const auto& line : rebinds)
        EXPECT_EQ(shortcut(line.button)->hint(), keyCaption(padKey(0, line.shown))) << line.button;
    EXPECT_EQ(bag->hint(), keyCaption(padKey(0, PadButton::back)));
    at(hud + "Canvas/Map Menu/Menu")->setActive(false);
    drive("pad button 6 down");
    step(2);
    drive("pad button 6 up");
    step(2);
    EXPECT_TRUE(inventory->inventoryOpened);
}

// The key that opens the mission log closes it again, as bound now, and its button shows it; the pad's B, which its
// button shows there, closes it too.
TEST_F(Vault, TheMissionLogClosesByTheKeyThatOpensItAndByThePadsB) {
    const auto log = at("Players/Player 1/Managers")->get<objectiveLogSystem>();
    const Ref<Shortcut> close = at("Players/Player 1/Managers/Canvas/Mission Log/Close")->get<Shortcut>();
    const Ref<inputManager> catalogue = findComponent<inputManager>();
    ASSERT_TRUE(catalogue->changeKeyValue("L", catalogue->getAxesListIndexByName("HUD"), 0));
    press("L");
    step(10);
    ASSERT_TRUE(log->objectiveMenuOpened);
    EXPECT_EQ(close->hint(), "L");
    press("L");
    step(10);
    EXPECT_FALSE(log->objectiveMenuOpened);

    press("L");
    step(10);
    drive("pad axis 0 0");
    step(2);
    EXPECT_EQ(close->hint(), keyCaption(padKey(0, PadButton::b)));
    drive("pad button 1 down");
    step(2);
    drive("pad button 1 up");
    step(10);
    EXPECT_FALSE(log->objectiveMenuOpened);
}

// The bag's menu comes first by Tab, and the next-menu key goes on from it to the mission log's and the map's, which
// the bag's list once took the places of.
TEST_F(Vault, FromTheBagTheNextMenuKeyGoesOnToTheLogAndTheMap) {
    const auto pause = at("Players/Player 1/Managers")->get<menuPause>();
    press("Tab");
    step(20);
    EXPECT_EQ(openMenus(*pause), std::vector<std::string>{"Inventory Manager"});
    std::set<std::string> reached;
    for (int next = 1; next < pause->playerMenuInfoList.size(); ++next) {
        press("RightBracket");
        step(20);
        for (const std::string& menu : openMenus(*pause))
            reached.insert(menu);
    }
    EXPECT_TRUE(reached.contains("Objective Log System"));
    EXPECT_TRUE(reached.contains("Map System"));
}

TEST_F(Vault, AnOpenMenuCoversTheHudButtonsOfEveryMenu) {
    const std::string hud = "Players/Player 1/Managers/Canvas/";
    const std::vector<std::string> buttons{hud + "Player HUD/Map Button", hud + "Player HUD/Log Button",
                                           hud + "Player HUD/Bag"};
    const auto reachable = [&](const std::string& path) {
        const Json widgets = drive("widgets")["widgets"];
        return std::ranges::any_of(widgets, [&](const Json& widget) { return widget["path"] == path; });
    };
    // The bag's, the log's and the map's menus, each opened and closed again by its own key.
    for (const char* key : {"I", "O", "F4"}) {
        for (const std::string& button : buttons)
            ASSERT_TRUE(reachable(button)) << button << " shows on the HUD with no menu open, before " << key;
        press(key);
        step(10);
        for (const std::string& button : buttons)
            EXPECT_FALSE(reachable(button)) << button << " shows through the menu of " << key;
        press(key);
        step(10);
    }
}

TEST_F(Vault, DroppingThreeCansLeavesThreeInTheWorldAndCombiningMakesABattery) {
    openBag();
    const size_t lying = findAllComponents<pickUpObject>().size();
    const int cans = slot(8)->amount;
    ASSERT_EQ(slot(8)->Name, "Fuel Can");
    tap(slotPath(8));
    tap(action("Drop")); // The first press asks how many.
    for (int more = 1; more < cans; ++more)
        tap(fmt::format("{}/Panel/Amount/More", menu));
    tap(action("Drop"));
    step(10);
    EXPECT_EQ(findAllComponents<pickUpObject>().size() - lying, cans) << "beside the pickups already lying about";

    tap(slotPath(6)); // The cell, then its casing.
    tap(action("Combine"));
    tap(slotPath(7));
    EXPECT_EQ(slot(5)->Name, "Battery");
    EXPECT_EQ(slot(5)->amount, 2) << "the battery made joins the one held";
    EXPECT_EQ(slot(6)->amount, 0);
    EXPECT_EQ(slot(7)->amount, 0);
}

// The slot that the battery made joins is the one chosen, and its orange ring is drawn, to be seen among the others.
TEST_F(Vault, TheSlotThatTookACombinedUnitShowsItsRing) {
    openBag();
    tap(slotPath(6)); // The cell, then its casing.
    tap(action("Combine"));
    tap(slotPath(7));
    step(2);
    ASSERT_EQ(slot(5)->Name, "Battery");
    const Ref<SceneObject> ring = at(slotPath(5) + "/Pressed");
    ASSERT_TRUE(ring->isActive());
    const Rect place = ring->get<Widget>()->screenRect();
    const Asset<Texture> frame = Window::capture();
    // A pixel just inside the ring's left edge, half way up, counted from the top left.
    const Color drawn = frame->pixel(int(place.x) + 1, frame->height - 1 - int(place.center().y));
    EXPECT_GT(drawn.r, 0.8f);
    EXPECT_LT(drawn.b, 0.4f) << "orange, not the panel's blue";
}

TEST_F(Vault, TwoWeaponsDraggedOntoOneSlotPairAndTheNumberKeyDrawsTheOther) {
    openBag();
    const std::string bar = fmt::format("{}/Panel/Bar Place/Weapon Bar", menu);
    drag(slotPath(1), bar + "/Weapon Slot 1");
    drag(slotPath(2), bar + "/Weapon Slot 1");
    const auto first = inventory->secondaryWeaponSlotInfoList[0];
    ASSERT_TRUE(first->dualWeaponSlotActive);
    EXPECT_EQ(first->rightWeaponName, "Rifle");
    EXPECT_EQ(first->leftWeaponName, "Pistol");

    drag(bar + "/Weapon Slot 1", slotPath(10)); // Off the bar: the pair loses its left weapon.
    EXPECT_FALSE(first->dualWeaponSlotActive);
    EXPECT_EQ(first->Name, "Rifle");

    drag(slotPath(3), bar + "/Weapon Slot 2");
    press("I");
    step(20);
    press("Alpha2");
    step(60);
    EXPECT_EQ(at("Players/Player 1/Character")->get<playerWeaponsManager>()->currentWeaponName, "Shotgun");
}

TEST_F(Vault, TheCellHeapFillsTheBagUntilItIsFullAndABagMakesRoomForTheRest) {
    const Ref<SceneObject> heap = findObject("Cell Heap");
    ASSERT_TRUE(heap && heap->get<pickUpObject>());
    const auto cells = heap->get<pickUpObject>();
    const int offered = cells->amount;
    // The room for cells: what the cell slot lacks, and every empty slot whole.
    const auto room = [&] {
        int free = 0;
        for (const Shared<inventoryInfo>& held : inventory->inventoryList)
            free += held->amount == 0      ? inventory->amountPerSlot
                    : held->Name == "Cell" ? inventory->amountPerSlot - held->amount
                                           : 0;
        return free;
    };
    const int firstRoom = room();
    ASSERT_LT(firstRoom, offered) << "the heap must be more than the bag holds";
    const Ref<SceneObject> player = at("Players/Player 1/Character");
    // Set up beside the supply corner, then walk back to the heap and take it by E.
    player->setPosition(heap->position() + Vec3{0, 0, 1.6f});
    step(30);
    drive("key S down");
    ASSERT_TRUE(stepUntil([&] { return distance(player->position(), heap->position()) < 1.1f; }, 60));
    drive("key S up");
    step(20);
    press("E");
    step(10);
    EXPECT_EQ(cells->amount, offered - firstRoom) << "E takes what fits and leaves the rest";
    EXPECT_EQ(room(), 0);
    press("E");
    step(10);
    EXPECT_TRUE(inventory->fullInventoryMessage->isActive()) << "nothing more fits";
    EXPECT_EQ(cells->amount, offered - firstRoom);

    const Ref<SceneObject> bag = heap->parent()->find("Bag"); // Of the supply corner, not the menu's button.
    ASSERT_TRUE(bag && bag->get<pickUpObject>());
    const int slotsBefore = inventory->inventoryList.size();
    const int extra = bag->get<pickUpObject>()->amount;
    player->setPosition(bag->position() + Vec3{0, 0, 1.6f});
    step(10);
    drive("key S down");
    ASSERT_TRUE(stepUntil([&] { return inventory->inventoryList.size() > slotsBefore; }, 90)) << "the bag is taken";
    drive("key S up");
    EXPECT_EQ(inventory->inventoryList.size(), slotsBefore + extra);
    player->setPosition(heap->position() + Vec3{0, 0, 0.8f});
    step(30);
    press("E");
    step(10);
    EXPECT_FALSE(heap) << "the rest fits now, and the heap is gone";
}

TEST_F(Vault, TheKeyAndTwoBatteriesOpenTheDoor) {
    const auto lock = findObject("Vault Lock")->get<useInventoryObject>();
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return bool(lock->playerInventoryManager); }, 10)) << "walked up to the lock";
    drive("key W up");
    step(30);
    // A use on the lock closes the bag.
    const auto use = [&](int number, int units) {
        tap(slotPath(number));
        tap(action("Use")); // It asks how many,
        for (int more = 1; more < units; ++more)
            tap(fmt::format("{}/Panel/Amount/More", menu));
        tap(action("Use"));
        EXPECT_FALSE(inventory->inventoryOpened);
    };
    press("E"); // as its label says, with the use key shown on it
    step(10);
    ASSERT_TRUE(inventory->inventoryOpened) << "the use key opens the bag at the lock";
    use(4, 1);
    ASSERT_EQ(slot(4)->Name, "Battery") << "the key's slot went behind the others";
    openBag();
    tap(slotPath(5));
    tap(action("Combine"));
    tap(slotPath(6));
    EXPECT_EQ(slot(4)->amount, 2) << "the battery made joins the one held";
    use(4, 2);
    EXPECT_TRUE(lock->objectUsed);
    EXPECT_TRUE(findObject("Vault Door/Hinge")->get<ClipPlayer>()->isPlaying("door_open"));
    const auto copiesOf = [](const std::string& name) {
        int copies = 0;
        for (const Ref<SceneObject>& root : rootObjects())
            copies += root->isActive() && root->name() == name + "(Clone)";
        return copies;
    };
    EXPECT_EQ(copiesOf("Key"), 1) << "in the key plate";
    EXPECT_EQ(copiesOf("Battery"), 2) << "in the rack";
}

} // namespace
} // namespace game
