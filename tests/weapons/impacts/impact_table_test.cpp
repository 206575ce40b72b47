/*
 * Finds which surface a hit object has and places that surface's sound, decal and particles,
 * tested against a small table made by hand. The index links the two halves: the lookup answers
 * with a place in the table, -1 for none or -2 for terrain, and the placing call takes that index
 * with the projectile, whose pose gives the ray to the surface. These calls are static and work
 * with the settings of the manager that was set up last, so the fixture steps once before any
 * test. What they place is mostly counted below one shared decal parent.
 */
#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "devices/doors/door_system.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "support/game_test.h"
#include "weapons/impacts/decal_manager.h"

namespace game {
namespace {

/// A table of four surfaces, a wall 2 m ahead of a projectile at the origin looking along z, and the templates that
/// the table places.
class ImpactTable : public GameTest {
protected:
    ImpactTable() {
        writeContent("templates/test/scorch.json", R"({"name": "Scorch"})");
        writeContent("templates/test/sparks.json", R"({"name": "Sparks"})");
        writeContent("templates/test/impact_sound.json",
                     R"({"name": "Sound", "components": {"SoundSource": {}, "destroySceneObject": {}}})");
        // The order of the entries gives the indices that the tests use: stone 0, metal 1, grass
        // 2, moss 3. Grass and moss share a terrain texture on purpose, so that a test can tell
        // which of them wins.
        manager = make(R"({"name": "Managers", "components": {"decalManager": {
            "projectileImpactSoundTemplate": "@test/impact_sound",
            "impactListInfo": [
                {"name": "stone", "impactSound": "switch_on", "scorch": "@test/scorch", "scorchScale": 2,
                 "impactParticles": "@test/sparks"},
                {"name": "metal", "impactSound": "switch_on", "useNoise": false},
                {"name": "grass", "scorch": "@test/scorch", "scorchScale": 1, "checkTerrain": true,
                 "terrainTextureIndex": 1},
                {"name": "moss", "checkTerrain": true, "terrainTextureIndex": 1}]}}})")
                      ->get<decalManager>();
        wall = make(R"({"name": "Wall", "position": [0, 0, 2], "components": {"BoxCollider": {"size": [4, 4, 0.2]}}})");
        projectile = createObject("Projectile");
        // The wall is 0.2 thick around z = 2, so its face is at 1.9 and the projectile sits 0.05
        // inside it, as one that moves in steps can end up. The ray to the surface therefore has
        // to start behind the projectile.
        projectile->setPosition({0, 0, 1.95f});
        step();
    }

    // Counts by the start of the name because a placed copy has more after it, as in
    // "Scorch(Clone)". A decal that rides on an object outside the decal parent is not counted.
    static int countNamed(const std::string& name) {
        int count = 0;
        for (const auto& placed : decalManager::decalParent()->subtree())
            count += placed->name().starts_with(name);
        return count;
    }

    Ref<decalManager> manager;
    Ref<SceneObject> wall;
    Ref<SceneObject> projectile;
};

// The arm has no index of its own: its damage receiver passes on the 3 of the health it points to.
// Terrain answers -2, which is no place in the table but tells the placing call to look at the
// texture.
TEST_F(ImpactTable, WhatAHitObjectSaysOfItsSurface) {
    const auto character = make(R"({"components": {"health": {"impactDecalIndex": 3}},
        "children": [{"name": "Arm", "components": {"characterDamageReceiver": {"healthManager": ".."}}}]})");
    const auto board = make(R"({"components": {"decalTypeInformation": {"impactDecalIndex": 1}}})");
    const auto terrain = make(R"({"components": {"TerrainCollider": {}}})");
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(board), 1);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(character->find("Arm")), 3);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(character), -1) << "health itself is not asked";
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(terrain), -2);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(wall), -1);
}

TEST_F(ImpactTable, AnEntryPlacesItsSoundDecalAndParticlesWhereTheProjectileHit) {
    ASSERT_TRUE(decalManager::setImpactDecal(0, projectile, wall, 1, LayerMask::all));
    EXPECT_EQ(countNamed("Impact Sound"), 1);
    const auto scorch = decalManager::decalParent()->find("Scorch(Clone)");
    ASSERT_TRUE(scorch);
    EXPECT_TRUE(isNear(scorch->position(), {0, 0, 1.87f})) << "0.03 off the wall's face at z = 1.9";
    // The wall is hit from the side of lower z, so its face points back, and the decal's up axis
    // has to follow that direction.
    EXPECT_TRUE(isNear(scorch->up(), Vec3::back)) << "it lies on the face";
    EXPECT_TRUE(isNear(scorch->localScale(), Vec3::one * 2));
    EXPECT_EQ(countNamed("Sparks"), 1);
}

// The table ends at 3, so 4 is the first index past it. The mark for terrain places nothing either
// when the object hit has no terrain.
TEST_F(ImpactTable, AnIndexOutsideTheTablePlacesNothing) {
    for (const int index : {-1, -2, 4, 99})
        EXPECT_FALSE(decalManager::setImpactDecal(index, projectile, wall, 1, LayerMask::all)) << index;
    EXPECT_EQ(decalManager::decalParent()->children().size(), 0);
}

TEST_F(ImpactTable, ASoundOnlyEntryOrAMissedRayStillCountsAsPlaced) {
    EXPECT_TRUE(decalManager::setImpactDecal(1, projectile, wall, 1, LayerMask::all));
    EXPECT_EQ(countNamed("Impact Sound"), 1);
    // From z = -5 the face is 6.9 m away and the ray reaches 1. The result is still true: it says
    // that the index had an entry, not that a decal was placed, and a caller must not read more
    // into it.
    projectile->setPosition({0, 0, -5});
    EXPECT_TRUE(decalManager::setImpactDecal(0, projectile, wall, 1, LayerMask::all)) << "the wall is beyond reach";
    EXPECT_EQ(countNamed("Scorch"), 0);
    EXPECT_EQ(countNamed("Sparks"), 0);
}

TEST_F(ImpactTable, TerrainGoesByTheFirstEntryForItsHeaviestTexture) {
    // One row of three cells for each of two textures. The first cell weighs 0.6 against 0.4 and
    // gives texture 0, the second 0.2 against 0.8 and gives texture 1. In the third both are 0,
    // and the first texture stands.
    const auto terrain = make(R"({"position": [0, -1, 0], "components": {"TerrainCollider": {"size": [10, 1, 10],
        "textures": [{"weights": [[0.6, 0.2, 0]]}, {"weights": [[0.4, 0.8, 0]]}]}}})");
    const auto ground = terrain->get<TerrainCollider>();
    struct Case {
        float x;
        int texture;
    };
    // Cells are 10/3 wide; the third weighs nothing at all, and a point off the map reads the nearest cell.
    for (const Case row : {Case{1, 0}, {5, 1}, {9, 0}, {-20, 0}, {40, 0}})
        EXPECT_EQ(decalManager::GetMainTexture({row.x, 0, 0.5f}, ground), row.texture) << row.x;

    projectile->setPosition({5, 0, 0.5f});
    // The ray follows the projectile's forward axis, so it has to look down to meet the ground.
    projectile->setRotation(Quat::look(Vec3::down));
    EXPECT_TRUE(decalManager::setImpactDecal(-2, projectile, terrain, 3, LayerMask::all));
    EXPECT_EQ(countNamed("Scorch"), 1) << "grass, the first entry of texture 1, not moss";
    projectile->setPosition({1, 0, 0.5f});
    EXPECT_FALSE(decalManager::setImpactDecal(-2, projectile, terrain, 3, LayerMask::all)) << "texture 0 has none";
}

// A body with physics carries its own decals, and so does an object that asks for it. On a door
// the decal goes to the leaf nearest the hit: a point at x = 0.8 is 0.2 from the right leaf and
// 1.8 from the left, and one at -0.2 is 0.8 from the left and 1.2 from the right. Everything else
// here leaves it on the shared parent.
TEST_F(ImpactTable, DecalsRideOnWhatTheyLieOn) {
    const auto door = make(R"({"name": "Door", "components": {"doorSystem": {"doorsInfo": [
        {"doorMesh": "Left"}, {"doorMesh": "Right"}]}}, "children": [
        {"name": "Left", "position": [-1, 0, 2]}, {"name": "Right", "position": [1, 0, 2]},
        {"name": "Frame", "position": [0, 0, 2]}]})");
    const auto crate = make(R"({"name": "Crate", "components": {"RigidBody": {}}})");
    const auto board = make(R"({"name": "Board", "components": {"decalTypeInformation": {
        "parentScorchOnThisObject": true}}})");
    const auto bare = make(R"({"name": "Bare", "components": {"decalTypeInformation": {}}})");
    const auto decalParent = decalManager::decalParent();
    struct Case {
        Ref<SceneObject> hit;
        Vec3 at;
        Ref<SceneObject> parent;
    };
    for (const Case& row : {Case{crate, {}, crate},
                            {door->find("Frame"), {0.8f, 0, 2}, door->find("Right")},
                            {door->find("Frame"), {-0.2f, 0, 2}, door->find("Left")},
                            {board, {}, board},
                            {bare, {}, decalParent},
                            {wall, {}, decalParent}}) {
        const auto decal = createObject("Decal");
        decalManager::setScorchParent(row.hit, decal, row.at);
        EXPECT_EQ(decal->parent(), row.parent) << row.hit->name();
    }
}

// Two ways to place the same decal on the same arm: the one for a projectile's own scorch refuses
// a body part, and the one for table entries accepts it. The count of 0 after the first call makes
// the 1 after the second its work alone.
TEST_F(ImpactTable, TheProjectilesOwnScorchNeverLandsOnABodyPart) {
    const auto character = make(R"({"components": {"health": {}},
        "children": [{"name": "Arm", "position": [0, 0, 2], "components": {"BoxCollider": {},
            "characterDamageReceiver": {"healthManager": ".."}}}]})");
    const Ref<SceneObject> scorch = loadTemplate("test/scorch");
    const RayHit hit = Physics::castRay({0, 0, 0}, Vec3::forward);
    decalManager::setScorch({}, scorch, hit, character->find("Arm"));
    EXPECT_EQ(countNamed("Scorch"), 0);
    decalManager::setScorchFromList({}, scorch, hit, character->find("Arm"), 1, false, 0);
    EXPECT_EQ(countNamed("Scorch"), 1) << "a table entry's decal may";
}

TEST_F(ImpactTable, AStuckProjectileFollowsABodyPartsCharacterAVehicleOrADoorLeaf) {
    const auto character = make(R"({"name": "Soldier", "components": {"health": {}},
        "children": [{"name": "Arm", "components": {"RigidBody": {},
            "characterDamageReceiver": {"character": "..", "healthManager": ".."}}}]})");
    const auto door = make(R"({"components": {"doorSystem": {"doorsInfo": [{"doorMesh": "Leaf"}]}},
        "children": [{"name": "Leaf"}, {"name": "Panel"}]})");
    // Neither the arm nor the door has a collider, so this ray meets the wall's face at z = 1.9.
    // The same hit serves each call, and only the object passed in decides the new parent.
    const RayHit hit = Physics::castRay({0, 0, 0}, Vec3::forward);
    // With or without the limb setting the projectile goes to the character and not to the arm
    // that was hit.
    for (const bool limbs : {false, true}) {
        EXPECT_TRUE(decalManager::placeProjectileInSurface({}, projectile, hit, character->find("Arm"), limbs));
        EXPECT_EQ(projectile->parent(), character);
    }
    decalManager::placeProjectileInSurface({}, projectile, hit, door->find("Panel"), false);
    EXPECT_EQ(projectile->parent(), door->find("Leaf"));
    decalManager::placeProjectileInSurface({}, projectile, hit, wall, false);
    EXPECT_EQ(projectile->parent(), decalManager::decalParent());
    EXPECT_TRUE(isNear(projectile->position(), {0, 0, 1.87f}));
}

// Stone leaves the noise setting out and makes noise, metal turns it off. An index with no entry,
// such as -1, -2 or 4, must answer false without a read outside the table.
TEST_F(ImpactTable, NoiseIsAskedOnlyOfEntriesOfTheTable) {
    struct Case {
        int index;
        bool noise;
    };
    for (const Case row : {Case{0, true}, {1, false}, {-1, false}, {-2, false}, {4, false}})
        EXPECT_EQ(manager->surfaceUseNoise(row.index), row.noise) << row.index;
}

TEST_F(ImpactTable, TheEditorsChooserListsTheTableAndNone) {
    writeContent("templates/test/board.json",
                 R"({"components": {"decalTypeInformation": {"getImpactListEveryFrame": true}}})");
    const auto onTemplate = loadTemplate("test/board")->get<decalTypeInformation>();
    // A loaded template is not in play, so drawing its gizmos fills the list with the names in
    // table order and an empty one at the end for no surface.
    onTemplate->drawGizmos();
    EXPECT_EQ(onTemplate->impactDecalList, List<std::string>({"stone", "metal", "grass", "moss", ""}));
    const auto inPlay = clone(loadTemplate("test/board"))->get<decalTypeInformation>();
    // Emptied first, so that names the copy may have brought along are not taken for a list filled
    // during play.
    inPlay->impactDecalList.clear();
    inPlay->drawGizmos();
    EXPECT_TRUE(inPlay->impactDecalList.empty()) << "only outside play";
}

// The decal parent outlives the change of manager, so decals already placed stay together with new
// ones. The settings are replaced and not merged: the table has 1 entry afterwards, not 5.
TEST_F(ImpactTable, ASecondManagerKeepsTheDecalParentAndGivesItsSettings) {
    const auto parent = decalManager::decalParent();
    make(R"({"components": {"decalManager": {"fadeDecals": true, "fadeSpeed": 3,
        "impactListInfo": [{"name": "glass"}]}}})");
    step();
    EXPECT_EQ(decalManager::decalParent(), parent);
    EXPECT_TRUE(decalManager::fadeDecalsValue());
    EXPECT_EQ(decalManager::fadeSpeedValue(), 3);
    EXPECT_EQ(decalManager::impactListInfoValue().size(), 1);
}

} // namespace
} // namespace game
