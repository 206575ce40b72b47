#include "inventory_fixture.h"
#include "platform/render/camera.h"

namespace game {
namespace {

/// The examine camera over an open menu, with a kind that frames itself from 30 to 100 degrees.
class Examine : public InventoryTest {
protected:
    Examine() {
        camera = make(R"({"name": "Inventory View", "components": {"Camera": {"fieldOfView": 60}}})")->get<Camera>();
        inventory->inventoryCamera = camera;
        inventory->zoomSpeed = 400; // Degrees a second: a few frames reach either end.
        inventory->currentInventoryObjectManager =
            make(R"({"name": "Drop", "components": {"inventoryObject": {}}})")->get<inventoryObject>();
        inventory->inventoryEnabled = inventory->inventoryOpened = true;
    }

    Ref<Camera> camera;
};

TEST_F(Examine, ZoomingStopsExactlyAtTheKindsRange) {
    inventory->zoomInEnabled();
    step(20);
    EXPECT_EQ(camera->fieldOfView, 30);
    inventory->zoomInDisabled();
    inventory->zoomOutEnabled();
    step(20);
    EXPECT_EQ(camera->fieldOfView, 100);
}

TEST_F(Examine, WithoutItsOwnRangeTheMenusRangeHolds) {
    inventory->currentInventoryObjectManager->useZoomRange = false;
    inventory->maxZoomValue = 40;
    inventory->zoomInEnabled();
    step(20);
    EXPECT_EQ(camera->fieldOfView, 40);
}

} // namespace
} // namespace game
