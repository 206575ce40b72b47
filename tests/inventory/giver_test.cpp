/*
 * Sets up a giver whose gift finds no room with the player and checks what becomes of it. With a
 * place set, a clone of the gift is left there; without one nothing is left, and the message about
 * a full inventory shows either way. The catalogue, the player and the notation for slots come
 * from the base fixture.
 */
#include "inventory/use/get_inventory_object_system.h"
#include "inventory_fixture.h"

namespace game {
namespace {

/// A giver of three cans beside a player whose inventory is full.
class Giver : public InventoryTest {
protected:
    Giver() {
        addKind("Can");
        addKind("Key");
        const Ref<SceneObject> can =
            make(R"({"name": "Can Gift", "active": false, "components": {"inventoryObject": {}}})");
        can->get<inventoryObject>()->inventoryObjectInfo = kindNamed("Can");
        giver = make(R"({"name": "Giver", "components": {"getInventoryObjectSystem": {"objectAmount": 3}}})")
                    ->get<getInventoryObjectSystem>();
        giver->objectToGiveToplayer = can;
        inventory->fullInventoryMessage = make(R"({"name": "Full", "active": false})");
        // One slot of ten units, filled by ten keys, so a can finds neither an empty slot nor a
        // stack to join.
        setSlots({"Key 10"});
        giver->getCurrentPlayer(inventory->object);
    }

    Ref<getInventoryObjectSystem> giver;
};

TEST_F(Giver, WithoutRoomTheObjectIsLeftAtItsPlaceAndTheFullMessageShows) {
    giver->placeObjectOnSceneIfCantBeStored = true;
    giver->positionToPlaceInventoryObject = make(R"({"name": "Shelf", "position": [2, 1, 3]})");
    giver->giveObjectToPlayer();
    step();
    EXPECT_TRUE(inventory->fullInventoryMessage->isActiveSelf());
    // The suffix is that of a clone, so this finds the copy and not the inactive original.
    const Ref<SceneObject> left = objectAtPath("Can Gift(Clone)");
    ASSERT_TRUE(left);
    EXPECT_TRUE(isNear(left->position(), {2, 1, 3}));
    EXPECT_EQ(slots(), (std::vector<std::string>{"Key 10"}));
}

TEST_F(Giver, WithoutRoomOrAPlaceNothingIsLeft) {
    giver->giveObjectToPlayer();
    step();
    EXPECT_TRUE(inventory->fullInventoryMessage->isActiveSelf());
    EXPECT_FALSE(objectAtPath("Can Gift(Clone)"));
}

} // namespace
} // namespace game
