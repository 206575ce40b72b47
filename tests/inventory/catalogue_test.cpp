/*
 * Checks how catalogue kinds are found by name or by identity object, and what copying and
 * resetting an entry keeps. The shared inventory fixture supplies the catalogue, the inventory and
 * the helpers that add kinds and fill slots. Lookups are compared as shared pointers, so a copy
 * with equal content would fail.
 */
#include "inventory_fixture.h"

namespace game {
namespace {

using Catalogue = InventoryTest;

TEST_F(Catalogue, FindsAKindByNameInAnyCaseAndByItsFirstEntry) {
    EXPECT_FALSE(catalogue->getInventoryInfoFromName("key"));
    EXPECT_EQ(catalogue->getInventoryIndexFromInventorySceneObject(make(R"({"name": "Stone"})")), -1);
    const Shared<inventoryInfo> key = addKind("Brass Key");
    const Shared<inventoryInfo> twin = addKind("Twin");
    // Both kinds now have the same identity object, so the search must stop at the first, giving
    // index 0 and not 1.
    twin->inventorySceneObject = key->inventorySceneObject;
    EXPECT_EQ(catalogue->getInventoryInfoFromName("brass key"), key) << "the entry itself, not a copy";
    EXPECT_EQ(catalogue->getInventoryInfoFromInventorySceneObject(key->inventorySceneObject), key);
    EXPECT_EQ(catalogue->getInventoryIndexFromInventorySceneObject(key->inventorySceneObject), 0);
}

// The entry's identity is empty too, so a plain comparison with the empty argument would match it
// at index 0.
TEST_F(Catalogue, AnEntryWithoutIdentityIsNotFoundByAnEmptyObject) {
    addKind("Loose")->inventorySceneObject = {};
    EXPECT_EQ(catalogue->getInventoryIndexFromInventorySceneObject({}), -1);
}

TEST_F(Catalogue, ACopyHasNoWidgetNorDropTemplateAndAResetSlotShowsEmpty) {
    const Shared<inventoryInfo> key = addKind("Key");
    key->inventoryObjectTemplate = make(R"({"name": "Key Drop"})");
    setSlots({"Key 1"});
    const Shared<inventoryInfo> slot = inventory->inventoryList[0];
    slot->menuIconElement = make(R"({"name": "Widget", "components": {"inventoryMenuIconElement": {}}, "children": [
        {"name": "Name", "components": {"Text": {}}}, {"name": "Amount", "components": {"Text": {}}},
        {"name": "Icon", "components": {"RawImage": {}}}]})")
                                ->get<inventoryMenuIconElement>();
    const Ref<inventoryMenuIconElement> widget = slot->menuIconElement;
    // The widget's texts and icon are connected by hand, since the reset writes its result through
    // these references.
    widget->iconName = widget->object->find("Name")->get<Text>();
    widget->amount = widget->object->find("Amount")->get<Text>();
    widget->icon = widget->object->find("Icon")->get<RawImage>();

    // A copy that kept the widget would share it with the slot, and both would write to the same
    // texts. The kind's name is carried over.
    const inventoryInfo copy(*slot);
    EXPECT_FALSE(copy.menuIconElement);
    EXPECT_FALSE(inventoryInfo(*key).inventoryObjectTemplate);
    EXPECT_EQ(copy.Name, "Key");

    // Resetting clears the kind but keeps the widget attached and updates it at once, so the
    // amount reads "0" without a separate refresh.
    slot->resetInventoryInfo();
    EXPECT_EQ(slot->Name, "Emtpy Slot");
    EXPECT_FALSE(slot->hasKind());
    EXPECT_EQ(widget->iconName->text, "Emtpy Slot");
    EXPECT_EQ(widget->amount->text, "0");
    EXPECT_EQ(slot->menuIconElement, widget) << "the widget stays for the next content";
}

} // namespace
} // namespace game
