#include "inventory/chests/chest_system.h"
#include "platform/physics/collider.h"
#include "support/play_test.h"

namespace game {
namespace {

using TowerChest = PlayTest;

// The tower's chest holds two pieces, fewer than a row: opened from its front, by its latch, it lays both in its front
// row, toward the player who opened it. They lay in the back row, by the raised lid, on the far side of the chest.
TEST_F(TowerChest, TheTowersChestOfTwoPiecesLaysThemInItsFrontRow) {
    openScene("tower");
    step(30);
    const Ref<SceneObject> chest = at("Devices/Vault Chest");
    const Ref<SceneObject> player = at("Players/Player 1/Character");
    const Ref<SceneObject> body = chest->find("Body");
    const auto box = body->get<BoxCollider>();
    // Its front faces against its forward.
    const float front = box->size().z / 2;
    player->setPosition(chest->position() -
                        chest->forward() * (front + player->get<CapsuleCollider>()->radius() + 0.1f));
    step(20);
    press("E");
    step(10);
    ASSERT_TRUE(chest->get<chestSystem>()->opened);
    const auto pieces = chest->get<chestSystem>()->objectsParent->children();
    ASSERT_EQ(pieces.size(), 2);
    const float middle = chest->pointToLocal(body->pointToWorld(box->center())).z;
    for (const Ref<SceneObject>& piece : pieces)
        EXPECT_LT(chest->pointToLocal(piece->position()).z, middle) << piece->name() << " lies in the front half";
}

} // namespace
} // namespace game
