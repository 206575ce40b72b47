/*
 * Builds a catalogue, a player's inventory and the panels it writes to as plain scene objects, and
 * connects them by hand. A test adds kinds first, since filling the slots looks each kind up in
 * the catalogue by name. It then acts on the inventory and compares the slots, read back in the
 * notation they were written in. The widgets of the slot menu are built only for tests that ask
 * for them.
 */
#pragma once

#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/manager/inventory_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace game {

/// A catalogue and an inventory that has not started, so that each test sets its slots as it needs them. Slots are
/// written as "Ammo 10", or "-" for an empty one.
class InventoryTest : public GameTest {
protected:
    InventoryTest() {
        catalogue =
            make(R"({"name": "Catalogue", "components": {"inventoryListManager": {}}})")->get<inventoryListManager>();
        inventory = make(R"({"name": "Player", "tag": "Player", "components": {"inventoryManager": {}}})")
                        ->get<inventoryManager>();
        inventory->mainInventoryListManager = catalogue;
        inventory->usedObjectMessage = messagePanel("Used Message");
        inventory->combinedObjectMessage = messagePanel("Combined Message");
        // The parts are looked up by child name just below, so a name changed here has to change
        // there too.
        const Ref<SceneObject> info = make(R"({"name": "Information", "children": [
            {"name": "Name", "components": {"Text": {}}}, {"name": "Description", "components": {"Text": {}}},
            {"name": "View", "components": {"RawImage": {}}}, {"name": "Look"},
            {"name": "Scroll", "components": {"Widget": {}, "ScrollBar": {}}}]})");
        inventory->lookObjectsPosition = info->find("Look");
        inventory->inventoryObjectInforScrollbar = info->find("Scroll")->get<ScrollBar>();
        inventory->currentObjectName = info->find("Name")->get<Text>();
        inventory->currentObjectInfo = info->find("Description")->get<Text>();
        inventory->objectImage = info->find("View")->get<RawImage>();
        step();
    }

    /// A catalogue kind; its identity object is named after it.
    Shared<inventoryInfo> addKind(const std::string& name) {
        const Shared<inventoryInfo> kind = Shared<inventoryInfo>::make();
        kind->Name = name;
        // Doubled braces are literal ones to fmt, and only the lone pair takes the name: "Can"
        // gives an object named "Can Identity".
        kind->inventorySceneObject = make(fmt::format(R"({{"name": "{} Identity"}})", name));
        // All three uses are allowed from the start; a test that needs a refusal switches the flag
        // off on the kind it got back.
        kind->canBeUsed = kind->canBeDropped = kind->canBeCombined = true;
        catalogue->inventoryList.add(kind);
        return kind;
    }

    Shared<inventoryInfo> kindNamed(const std::string& name) const { return catalogue->getInventoryInfoFromName(name); }

    /// What a pickup hands over: a copy of the kind with this amount.
    Shared<inventoryInfo> offer(const std::string& name, int amount) const {
        // The amount is set on a copy so that the catalogue's own kind keeps its amount.
        const Shared<inventoryInfo> offered = copyOf(kindNamed(name));
        offered->amount = amount;
        return offered;
    }

    /// Fills the slots as written, with room for `perSlot` units each.
    void setSlots(const std::vector<std::string>& slots, int perSlot = 10) {
        // The limits are set and the old slots dropped before the slots are made anew, because the
        // loop below addresses them by index.
        inventory->amountPerSlot = perSlot;
        inventory->inventorySlotAmount = static_cast<int>(slots.size());
        inventory->inventoryList.clear();
        inventory->checkRemainigEmptyInventorySlots();
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            // A dash still counts as a slot: "Key 10", "-", "Can 2" puts the cans at index 2 and
            // leaves index 1 empty.
            if (slots[i] == "-") continue;
            // The name ends at the first space, so "Ammo 10" gives "Ammo" and 10, and a kind with
            // a space in its name cannot be written this way. Without a space the whole entry goes
            // to std::stoi, which throws if it does not start with a number.
            const auto space = slots[i].find(' ');
            inventory->addObjectToInventory(kindNamed(slots[i].substr(0, space)), std::stoi(slots[i].substr(space + 1)),
                                            i);
        }
    }

    /// The slots as `setSlots` writes them.
    std::vector<std::string> slots() const {
        // A slot with amount 0 reads as "-" whatever name it still carries, so a test need not
        // care how a slot was emptied.
        std::vector<std::string> written;
        for (const Shared<inventoryInfo>& slot : inventory->inventoryList)
            written.push_back(slot->amount == 0 ? "-" : fmt::format("{} {}", slot->Name, slot->amount));
        return written;
    }

    /// A slot widget template and the grid that takes its copies, as the menu has them.
    void giveWidgets() {
        const Ref<SceneObject> grid = make(R"({"name": "Grid", "components": {"Canvas": {}, "Widget": {}}})");
        const Ref<SceneObject> icon = make(R"({"name": "Slot Widget", "components": {"Widget": {}, "Button": {},
            "inventoryMenuIconElement": {}}, "children": [
            {"name": "Name", "components": {"Text": {}}}, {"name": "Amount", "components": {"Text": {}}},
            {"name": "Icon", "components": {"RawImage": {}}}, {"name": "Pressed"}, {"name": "Combine"},
            {"name": "Equipped"}, {"name": "Filled"}, {"name": "Empty"}]})");
        icon->setParent(grid);
        // The element's references are set by hand from the named children; a child renamed in the
        // template above has to be renamed here as well.
        const Ref<inventoryMenuIconElement> widget = icon->get<inventoryMenuIconElement>();
        widget->button = icon->get<Button>();
        widget->iconName = icon->find("Name")->get<Text>();
        widget->amount = icon->find("Amount")->get<Text>();
        widget->icon = icon->find("Icon")->get<RawImage>();
        widget->pressedIcon = icon->find("Pressed");
        widget->combineIcon = icon->find("Combine");
        widget->equipedIcon = icon->find("Equipped");
        widget->activeSlotContent = icon->find("Filled");
        widget->emptySlotContent = icon->find("Empty");
        inventory->objectIcon = icon;
        inventory->inventoryListContent = grid;
    }

    /// The text last shown in a message panel.
    static std::string shown(Ref<SceneObject> panel) {
        // A hidden panel reads as an empty text, so one comparison covers both whether a message
        // shows and what it says. A panel that is shown but blank reads the same.
        return panel->isActiveSelf() ? panel->getInChildren<Text>(Search::includeHidden)->text : "";
    }

    Ref<inventoryListManager> catalogue;
    Ref<inventoryManager> inventory;

private:
    // The panel starts inactive, so `shown` gives an empty text until something activates it.
    Ref<SceneObject> messagePanel(const std::string& name) {
        return make(fmt::format(R"({{"name": "{}", "active": false, "children": [
            {{"name": "Text", "components": {{"Text": {{}}}}}}]}})",
                                name));
    }
};

} // namespace game
