/*
 * Checks how a mapTileBuilder turns its ring of vertices into a flat tile and, when asked, a 3D
 * block, and how parts are hidden and revealed. The ring is laid out first, drawGizmos then works
 * out the centre, and createMapTileElement builds the meshes. The tests set the colour, the block
 * flag and the revealed state before that last call, so that the tile is built with them. The
 * blocks of a floor share one parent object, which stays off until the 3D view wants it.
 */
#include "support/game_test.h"
#include "map/map_creator.h"
#include "map/tiles/map_tile_builder.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace game {
namespace {

/// One building with one floor, whose parts are given rings in their own plane.
class MapTiles : public GameTest {
protected:
    // The switch generate3dMeshesActive has to be on for blocks to be built at all, and the
    // material gives them their first colour.
    void SetUp() override {
        openObjects(R"([{"name": "Map", "components": {"mapCreator": {"mapLayer": "Map", "showMapPartsGizmo": true,
            "generate3dMeshesActive": true, "mapPart3dMeshMaterial": {"color": "#336699"}}}}])");
        model = at("Map")->get<mapCreator>();
        model->addNewBuilding();
    }

    mapCreator::floorInfo& floor() { return *model->buildingList[0]->buildingFloorsList[0]; }

    /// A part of the floor with that ring, its centre worked out as laying out does.
    mapTileBuilder& partWithRing(const List<Vec2>& ring) {
        // The building came with one part, so the first call uses that one. On the second call
        // parts is 1 and the list holds 1, so another part is added.
        if (floor().mapPartsList.size() <= parts) model->addNewMapPartFromMapCreator(0, 0);
        mapTileBuilder& part = *floor().mapTileBuilderList[parts++];
        for (const Vec2 point : ring) {
            // An index of -1 adds the vertex at the end, so last() below is the one just made, and
            // its default position is replaced.
            part.addNewVertex(-1);
            part.verticesPosition.last()->setLocalPosition({point.x, point.y, 0});
        }
        model->drawGizmos();
        return part;
    }

    Ref<mapCreator> model;
    // The number of parts that already have a ring, which is also the index of the next one to
    // use.
    int parts = 0;
};

// The square has four corners. The L has six, with an inward corner at (1, 1), so its tile needs a
// triangulation that copes with concave rings.
const List<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
const List<Vec2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST_F(MapTiles, AFlatTileLiesOnTheMapLayerInThePartsColour) {
    mapTileBuilder& part = partWithRing(square);
    part.mapPartMaterialColor = Color::green;
    part.createMapTileElement();
    ASSERT_TRUE(part.mapTileRenderer);
    EXPECT_EQ(part.mapTileRenderer->name(), "Map Tile Renderer");
    EXPECT_EQ(part.mapTileRenderer->layer(), layerNamed("Map"));
    // The triangles share the corners: a ring of 4 is cut into 4 - 2 = 2 triangles, which makes 6
    // indices.
    EXPECT_EQ(part.mapTileMeshFilter->positions.size(), 4);
    EXPECT_EQ(part.mapTileMeshFilter->indices.size(), 6);
    EXPECT_EQ(part.mainMeshRenderer->materialAt(0).color, Color::green);
    EXPECT_TRUE(isNear(part.center, {1, 0, 1})) << "the part lies flat, so its y runs along the world's z";
}

TEST_F(MapTiles, ABlockHasTwoRingsSidesAndTwoCapsAndIsFiledHiddenUnderItsFloor) {
    mapTileBuilder& part = partWithRing(lShape);
    part.generate3dMapPartMesh = true;
    part.createMapTileElement();
    ASSERT_TRUE(part.mapPart3dMeshCreated);
    const Mesh& block = *part.mapPart3dMeshRenderer->mesh;
    const int n = lShape.size();
    // The block has a top and a bottom ring, so the L's 6 corners give 12 positions.
    EXPECT_EQ(block.positions.size(), 2 * n);
    // Each of the 6 sides takes two triangles, 36 indices, and each of the two caps takes 6 - 2 =
    // 4 triangles, 24 together, so 60 in all.
    EXPECT_EQ(block.indices.size(), 6 * n + 2 * 3 * (n - 2));
    EXPECT_EQ(part.mapPart3dSceneObject->name(), "001 - 3d Mesh");
    // The part remembers the colour its block started with, and setOriginal3dMapPartMaterialColor
    // puts that one back.
    EXPECT_EQ(part.originalMapPart3dMeshRendererColor, model->mapPart3dMeshMaterial->color);
    ASSERT_TRUE(floor().mapPart3dMeshesParent);
    EXPECT_EQ(floor().mapPart3dMeshesParent->name(), "Map Part3d Meshes Parent Floor-000");
    // The block is filed under its floor's shared parent and not under the part, so one switch
    // shows or hides all the blocks of the floor.
    EXPECT_EQ(part.mapPart3dSceneObject->parent(), floor().mapPart3dMeshesParent);
    EXPECT_FALSE(floor().mapPart3dMeshesParent->isActiveSelf()) << "the 3D view shows it";

    part.set3dMapPartMaterialColor(Color::red);
    EXPECT_EQ(part.mapPart3dMeshRenderer->materialAt(0).color, Color::red);
    part.setOriginal3dMapPartMaterialColor();
    EXPECT_EQ(part.mapPart3dMeshRenderer->materialAt(0).color, model->mapPart3dMeshMaterial->color);
}

// A building's block followed by flat ground, as the depot's lawn and road after its buildings: the flat map must not
// show the block over the labels.
TEST_F(MapTiles, BlocksStayHiddenForTheDeepViewWhenAFlatPartComesLast) {
    // The order matters: the part with the block is built first and the flat one last, and
    // building the flat one must not switch the shared parent on.
    mapTileBuilder& building = partWithRing(square);
    mapTileBuilder& ground = partWithRing(lShape);
    building.generate3dMapPartMesh = true;
    building.createMapTileElement();
    ground.createMapTileElement();
    ASSERT_TRUE(building.mapPart3dMeshCreated);
    EXPECT_FALSE(ground.mapPart3dMeshCreated);
    ASSERT_TRUE(floor().mapPart3dMeshesParent);
    EXPECT_FALSE(floor().mapPart3dMeshesParent->isActiveSelf());
    // The block counts as inactive through its parent, and turning on the 3D map makes it active
    // again.
    EXPECT_FALSE(building.mapPart3dSceneObject->isActive());
    model->enableOrDisabled3dMap(true, 0);
    EXPECT_TRUE(building.mapPart3dSceneObject->isActive()) << "the deep view shows it";
}

TEST_F(MapTiles, NoBlockUnlessThePartOrTheModelAsksAndTheModelAllows) {
    mapTileBuilder& part = partWithRing(square);
    // Neither the part's generate3dMapPartMesh nor the model's generateFull3dMapMeshes is set yet,
    // so nobody asks for a block.
    part.generateMapPart3dMesh(1);
    EXPECT_FALSE(part.mapPart3dMeshCreated);
    model->generateFull3dMapMeshes = true;
    // Now the model asks for all blocks, but its other switch forbids them, and the ban wins.
    model->generate3dMeshesActive = false;
    part.generateMapPart3dMesh(1);
    EXPECT_FALSE(part.mapPart3dMeshCreated);
    model->generate3dMeshesActive = true;
    part.generateMapPart3dMesh(1);
    EXPECT_TRUE(part.mapPart3dMeshCreated);
}

TEST_F(MapTiles, TheBatchBlockToolsActOnlyOnFloorsThatAreOff) {
    mapTileBuilder& part = partWithRing(square);
    model->generateFull3dMapMeshes = true;
    model->generateMapPart3dMesh();
    EXPECT_FALSE(part.mapPart3dMeshCreated) << "its floor is on";
    // The batch tools pass over floors that are enabled, so the floor is turned off for the rest
    // of the test.
    floor().floorEnabled = false;
    model->generateMapPart3dMesh();
    EXPECT_TRUE(part.mapPart3dMeshCreated);
    model->mapPart3dOffset = {0, 2, 0};
    model->updateMapPart3dMeshPosition();
    // The block sits at the part's centre plus the offset: the square's centre is (1, 0, 1), so
    // the block goes to (1, 2, 1).
    EXPECT_TRUE(isNear(part.mapPart3dSceneObject->position(), part.center + Vec3{0, 2, 0}));
    model->removeMapPart3dMesh();
    EXPECT_FALSE(part.mapPart3dMeshCreated);
}

TEST_F(MapTiles, ARingTooShortOrWithAMissingVertexBuildsNothingAndSaysSo) {
    mapTileBuilder& shortRing = partWithRing({{0, 0}, {1, 0}});
    mapTileBuilder& holed = partWithRing(square);
    // The ring was whole when its part was laid out. The gap is made afterwards, so drawGizmos
    // first meets it while the empty part below is being set up.
    destroyNow(holed.verticesPosition[2]);
    mapTileBuilder& empty = partWithRing({});
    for (mapTileBuilder* part : {&shortRing, &holed, &empty}) {
        part->generate3dMapPartMesh = true;
        // A centre that no ring here would give, so that any attempt to work it out again shows.
        part->center = Vec3{5, 5, 5};
        part->createMapTileElement();
        EXPECT_FALSE(part->mapTileRenderer);
        EXPECT_FALSE(part->mapPart3dMeshCreated);
        part->drawGizmos();
        EXPECT_EQ(part->center, (Vec3{5, 5, 5})) << "no centre from a ring that is not whole";
    }
    EXPECT_TRUE(warned("so its tile is not built"));
    EXPECT_TRUE(warned("so its 3D block is not built"));
}

TEST_F(MapTiles, AnUnrevealedPartHidesOrTakesItsOtherColourAndTakesItsOwnBackWhenRevealed) {
    mapTileBuilder& hidden = partWithRing(square);
    mapTileBuilder& tinted = partWithRing(lShape);
    tinted.useOtherColorIfMapPartDisabled = true;
    tinted.colorIfMapPartDisabled = Color::gray;
    for (mapTileBuilder* part : {&hidden, &tinted}) {
        // The state is set before the tile exists, so the tile has to come out hidden or tinted as
        // it is built.
        part->setMapPartEnabledState(false);
        part->createMapTileElement();
    }
    // By default an unrevealed tile is switched off. With useOtherColorIfMapPartDisabled it stays
    // visible in the other colour.
    EXPECT_FALSE(hidden.mapTileRenderer->isActiveSelf());
    EXPECT_TRUE(tinted.mapTileRenderer->isActiveSelf());
    EXPECT_EQ(tinted.mainMeshRenderer->materialAt(0).color, Color::gray);

    hidden.enableMapPart();
    tinted.enableMapPart();
    EXPECT_TRUE(hidden.mapTileRenderer->isActiveSelf());
    EXPECT_TRUE(hidden.mapPartEnabled);
    EXPECT_EQ(tinted.mainMeshRenderer->materialAt(0).color, tinted.mapPartMaterialColor) << "though it has no labels";
}

TEST_F(MapTiles, PartsThatRevealEachOtherAreBothRevealedOnce) {
    mapTileBuilder& first = partWithRing(square);
    mapTileBuilder& second = partWithRing(square);
    // Each part reveals the other, so revealing has to stop at a part that is already revealed, or
    // the two would call each other without end.
    first.extraMapPartsToActive = {second.object};
    second.extraMapPartsToActive = {first.object};
    for (mapTileBuilder* part : {&first, &second}) {
        part->setMapPartEnabledState(false);
        part->createMapTileElement();
    }
    // Only the first is asked. The second has to follow through the list of extra parts.
    first.enableMapPart();
    EXPECT_TRUE(first.mapPartEnabled);
    EXPECT_TRUE(second.mapPartEnabled);
    EXPECT_TRUE(second.mapTileRenderer->isActiveSelf());
}

TEST_F(MapTiles, APlayerWalkingIntoARevealTriggerRevealsThePartAndTheTriggerGoes) {
    model->mapPartEnabledTriggerScale = {2, 2, 2};
    mapTileBuilder& part = partWithRing(square);
    // Adding the trigger also makes the part unrevealed, without a separate call for it.
    part.addEventTriggerToActive();
    EXPECT_FALSE(part.mapPartEnabled);
    part.createMapTileElement();
    ASSERT_EQ(part.eventTriggerList.size(), 1);
    const Ref<SceneObject> trigger = part.eventTriggerList[0];
    EXPECT_EQ(trigger->name(), "Map Part Enabled Trigger 1");
    EXPECT_EQ(trigger->parent()->name(), "Triggers Parent");
    EXPECT_EQ(trigger->layer(), layerNamed("Ignore Raycast"));

    // The player starts 10 m away and outside the trigger, so the steps that follow show that
    // nothing is revealed without contact.
    const Ref<SceneObject> player = make(R"({"name": "Walker", "tag": "Player", "position": [0, 0, -10],
        "components": {"SphereCollider": {"radius": 0.3}, "RigidBody": {"kinematic": true}}})");
    step(2);
    EXPECT_FALSE(part.mapPartEnabled);
    player->setPosition(trigger->position());
    // The contact is found while the simulation runs, so moving the player is not enough and some
    // steps have to pass.
    step(3);
    EXPECT_TRUE(part.mapPartEnabled);
    EXPECT_TRUE(part.mapTileRenderer->isActiveSelf());
    // The trigger is switched off and not destroyed, so the reference taken above can still be
    // used.
    EXPECT_FALSE(trigger->isActiveSelf());
}

} // namespace
} // namespace game
