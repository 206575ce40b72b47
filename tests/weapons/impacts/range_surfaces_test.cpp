#include "damage/health/health.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "support/game_test.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/impacts/decal_manager.h"

#include <fmt/format.h>

namespace game {
namespace {

/// The range's rifle station, shot at with its own rounds: a board for each of stone, metal and wood at z = 28, a
/// dummy for flesh beside them and a sand pit for terrain.
class RangeSurfaces : public GameTest {
protected:
    RangeSurfaces() {
        openScene("range");
        step();
    }

    /// A round of the range flying from `from`, sweeping its way.
    static void fire(Vec3 from, Vec3 direction) {
        projectileInfo shot;
        shot.projectileSpeed = 30; // 0.6 m a step, within the 0.7 that the surface ray starts behind
        shot.projectileDamage = 10;
        shot.useRaycastCheckingOnRigidbody = true;
        shot.targetToDamageLayer = shot.targetForScorchLayer = LayerMask::all & ~LayerMask::only(ignoreRaycastLayer);
        shot.scorchRayCastDistance = 2;
        shot.useDisableTimer = true;
        shot.noImpactDisableTimer = 3;
        shot.impactDisableTimer = 0.5f;
        shot.forwardDirection = direction;
        clone(loadTemplate("weapons/projectiles/round"), from, Quat::look(direction))
            ->get<projectileSystem>()
            ->setProjectileInfo(shot);
    }

    /// Below `parent`, or in the whole scene.
    static int countNamed(std::string_view name, Ref<SceneObject> parent = nullptr) {
        int count = 0;
        for (const auto& root : parent ? List<Ref<SceneObject>>{parent} : rootObjects())
            for (const auto& placed : root->subtree(Search::includeHidden))
                count += placed->name().starts_with(name);
        return count;
    }
};

TEST_F(RangeSurfaces, EachSurfaceOfTheStationAnswersThroughTheImpactTable) {
    // Three rounds at each board and at the dummy's chest, from 8 m away.
    for (const float x : {-24.0f, -21.0f, -18.0f, -15.0f})
        for (const float height : {1.3f, 1.5f, 1.7f})
            fire({x + height - 1.5f, height, 20}, Vec3::forward);
    stepSeconds(0.3f);
    EXPECT_EQ(countNamed("Impact Sound", decalManager::decalParent()), 12) << "each surface of the table sounds";
    for (const char* part : {"Stone/Face", "Metal/Face", "Wood/Face", "Flesh"})
        EXPECT_EQ(countNamed("Scorch", at(fmt::format("Stations/Rifle/{}", part))), 3) << "marks ride on " << part;
    const auto dummy = at("Stations/Rifle/Flesh")->getInChildren<health>();
    EXPECT_EQ(dummy->healthAmount, dummy->maxhealthAmount - 30);

    // One into the sand and one into the gravel: the terrain's texture picks the entry.
    for (const float x : {-12.0f, -11.0f})
        fire({x, 3, 25}, Vec3{0, -1, 0.6f}.normalized());
    stepSeconds(0.15f);
    EXPECT_EQ(countNamed("Scorch", decalManager::decalParent()), 2);
    stepSeconds(0.3f);

    // KEEP_IMPACT_PICTURES=FOLDER keeps what the station looks like then.
    if (const char* folder = std::getenv("KEEP_IMPACT_PICTURES")) {
        const auto camera = make(R"({"name": "Look", "components": {"Camera": {"depth": 10, "fieldOfView": 55}}})");
        camera->setPose({-18.5f, 2.2f, 17}, Quat::look(Vec3{0, -1.4f, 10}));
        step();
        Files::write(fmt::format("{}/range_surfaces.png", folder), Window::capture()->encodePng());
    }
}

} // namespace
} // namespace game
