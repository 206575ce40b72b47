#include "map/map_creator.h"
#include "play/map/map_world.h"

namespace game {
namespace {

TEST_F(MapWorld, TheMinimapStartsInTheNamedBuildingOnTheFloorUnderThePlayer) {
    EXPECT_TRUE(map->mapEnabled);
    EXPECT_EQ(map->currentBuildingName, "Tower");
    EXPECT_EQ(map->currentFloorIndex, 0);
    EXPECT_EQ(map->buildingList.size(), 2);
    drive("shot /tmp/mapview/closed.png");
    press("F3");
    stepSeconds(1.5);
    drive("shot /tmp/mapview/open.png");
    std::cerr << drive("stats").dump() << "\n";
}

} // namespace
} // namespace game
