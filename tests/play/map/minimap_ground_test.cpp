// The minimap as a new player first sees it, at the start of each scene with a map: the ground all round him is drawn,
// so that no part of the round window is left bare where the map's parts stop short of where he stands.

#include "map/map_system.h"
#include "map/tiles/map_tile_builder.h"
#include "platform/render/camera.h"
#include "support/play_test.h"

namespace game {
namespace {

class MinimapGround : public PlayTest {
protected:
    /// Whether the ring of the part's vertices takes in that point of the ground, by counting the ring's edges that a
    /// line from it along +x crosses.
    static bool covers(const mapTileBuilder& part, Vec2 point) {
        bool inside = false;
        const int count = int(part.verticesPosition.size());
        for (int index = 0, previous = count - 1; index < count; previous = index++) {
            const Vec3 a = part.verticesPosition[index]->position();
            const Vec3 b = part.verticesPosition[previous]->position();
            if ((a.z > point.y) == (b.z > point.y)) continue;
            const float crossing = a.x + (point.y - a.z) / (b.z - a.z) * (b.x - a.x);
            if (point.x < crossing) inside = !inside;
        }
        return inside;
    }

    /// The points of the ground on a grid across the minimap's round window that no shown part of the player's
    /// level covers. The map's camera looks straight down over the player; its half height is the window's radius.
    std::vector<Vec2> bareAroundThePlayer() const {
        const Ref<mapSystem> map = at("Players/Player 1/Managers")->get<mapSystem>();
        const Vec3 feet = at("Players/Player 1/Character")->position();
        const Vec3 above = map->mainMapCamera->object->position();
        const float radius = map->mainMapCamera->orthographicSize * 0.95f; // within the window's rim
        const List<Ref<mapTileBuilder>> parts = findAllComponents<mapTileBuilder>();
        constexpr int across = 9;
        std::vector<Vec2> bare;
        for (int row = 0; row < across; ++row)
            for (int column = 0; column < across; ++column) {
                const Vec2 offset = Vec2{float(column), float(row)} * (2 * radius / (across - 1)) - Vec2{radius, radius};
                if (offset.length() > radius) continue;
                const Vec2 point{above.x + offset.x, above.z + offset.y};
                const bool drawn = bool(parts.find([&](const Ref<mapTileBuilder>& part) {
                    const bool onHisLevel = std::abs(part->object->position().y - feet.y) < 2; // m
                    return part->mapPartEnabled && onHisLevel && covers(*part, point);
                }));
                if (!drawn) bare.push_back(point);
            }
        return bare;
    }
};

TEST_F(MinimapGround, TheMinimapAtTheStartShowsGroundAllRound) {
    for (const char* scene : {"compound", "operation", "vault", "tower"}) {
        openScene(scene);
        press("Space"); // sends the title card away
        stepSeconds(1);
        const std::vector<Vec2> bare = bareAroundThePlayer();
        EXPECT_TRUE(bare.empty()) << scene << ": " << bare.size() << " bare points, the first at x " << bare.front().x
                                  << ", z " << bare.front().y;
    }
}

} // namespace
} // namespace game
