#include "inventory_fixture.h"
#include "platform/render/camera.h"

namespace game {
namespace {

/// Two parts that make a lamp, each naming the other.
class Combining : public InventoryTest {
protected:
    Combining() {
        left = addKind("Lens");
        right = addKind("Bulb");
        lamp = addKind("Lamp");
        left->objectToCombine = right->inventorySceneObject;
        right->objectToCombine = left->inventorySceneObject;
        const Ref<SceneObject> made = make(R"({"name": "Lamp Template", "components": {"inventoryObject": {}}})");
        made->get<inventoryObject>()->inventoryObjectInfo = lamp;
        left->combinedObject = right->combinedObject = made;
        right->combinedObjectMessage = "A lamp!";
        inventory->unableToCombineMessage = "They do not fit";
    }

    /// Selects the first slot of each, with the combination armed between them.
    void combine(int first, int second) {
        inventory->setObjectInfo(inventory->inventoryList[first]);
        inventory->setCombiningObjectsState(true);
        inventory->setObjectInfo(inventory->inventoryList[second]);
    }

    Shared<inventoryInfo> left, right, lamp;
};

TEST_F(Combining, TwoSingleUnitsFreeASlotForTheResult) {
    setSlots({"Lens 1", "Bulb 1"});
    combine(0, 1);
    EXPECT_EQ(slots(), (std::vector<std::string>{"Lamp 1", "-"}));
    EXPECT_EQ(shown(inventory->combinedObjectMessage), "A lamp!");
}

// The slot chosen after it is the one that took the made unit, where the player sees it: the kind's first slot may be
// full and have taken none.
TEST_F(Combining, TheResultJoinsItsKindsSlotWhileThatHasRoomAndThatSlotIsChosen) {
    giveWidgets();
    inventory->inventoryCamera = make(R"({"name": "Bag View", "components": {"Camera": {}}})")->get<Camera>();
    const struct {
        std::vector<std::string> before, after;
        int chosen;
    } cases[] = {
        {{"Lamp 1", "Lens 1", "Bulb 1"}, {"Lamp 2", "-", "-"}, 0},
        {{"Lamp 10", "Lens 1", "Bulb 1"}, {"Lamp 10", "Lamp 1", "-"}, 1},
        {{"Lamp 10", "Lamp 4", "Lens 2", "Bulb 2"}, {"Lamp 10", "Lamp 5", "Lens 1", "Bulb 1"}, 1},
    };
    for (const auto& c : cases) {
        setSlots(c.before);
        inventory->addInventoryExtraSpace(0); // a widget, and so a button, for each slot
        const int parts = static_cast<int>(c.before.size()) - 2;
        combine(parts, parts + 1);
        EXPECT_EQ(slots(), c.after) << c.before[0];
        EXPECT_EQ(inventory->currentInventoryObject, inventory->inventoryList[c.chosen]) << c.before[1];
    }
}

TEST_F(Combining, WithoutRoomNothingIsTaken) {
    inventory->notEnoughSpaceToCombineMessage = "No room";
    setSlots({"Lens 2", "Bulb 2"});
    combine(0, 1);
    EXPECT_EQ(slots(), (std::vector<std::string>{"Lens 2", "Bulb 2"}));
    EXPECT_EQ(shown(inventory->combinedObjectMessage), "No room");
}

TEST_F(Combining, AResultThatIsMissingOrNotCataloguedKeepsBothUnits) {
    const auto keepsUnits = [&](const std::string& why) {
        setSlots({"Lens 1", "Bulb 1", "-"});
        combine(0, 1);
        EXPECT_EQ(slots(), (std::vector<std::string>{"Lens 1", "Bulb 1", "-"})) << why;
        EXPECT_EQ(shown(inventory->combinedObjectMessage), "They do not fit") << why;
    };
    left->combinedObject = {};
    keepsUnits("matched through the second part, the first names no result");
    left->combinedObject = right->combinedObject;
    catalogue->inventoryList.remove(lamp);
    keepsUnits("the result is no kind of the catalogue");
}

} // namespace
} // namespace game
