// The map's zone line in each scene with a map: the building and the floor the player stands on, named as a player
// reads them rather than by the numbered names that the map's building tools give new floors.

#include "map/map_system.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

namespace game {
namespace {

class FloorNames : public PlayTest {};

TEST_F(FloorNames, TheZoneLineNamesTheBuildingAndTheFloorUnderThePlayerAtTheStart) {
    const struct {
        const char* scene;
        const char* zone;
    } cases[] = {
        {"compound", "COMPOUND - GROUND FLOOR"},
        {"operation", "DEPOT - GROUND FLOOR"},
        {"vault", "VAULT - GROUND FLOOR"},
        {"tower", "ANNEX - GROUND FLOOR"}, // the player starts in the courtyard's annex
    };
    for (const auto& expected : cases) {
        openScene(expected.scene);
        stepSeconds(1);
        const Ref<mapSystem> map = at("Players/Player 1/Managers")->get<mapSystem>();
        ASSERT_TRUE(map && map->currentMapZoneText) << expected.scene;
        EXPECT_EQ(map->currentMapZoneText->text, expected.zone) << expected.scene;
    }
}

} // namespace
} // namespace game
