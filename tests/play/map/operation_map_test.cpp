// The operation's map as a player first opens it, at the start outside the gate and again in the depot's yard.

#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"
#include "map/map_system.h"
#include "map/map_object_information.h"
#include "map/tiles/map_tile_builder.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "support/brightness.h"
#include "support/play_test.h"

namespace game {
namespace {

class OperationMap : public PlayTest {
protected:
    OperationMap() { open(); }

    void open() {
        openScene("operation");
        press("Space"); // Sends the title card away.
        waitForTheOpeningToEnd();
        map = at("Players/Player 1/Managers")->get<mapSystem>();
    }
    /// Starts again, in that language of the list.
    void reopenIn(int language) {
        relaunch();
        Preferences::setInt("language_selected", language);
        open();
    }

    /// The opening cut-in holds the player, then hands the game over.
    void waitForTheOpeningToEnd() {
        const auto opening = at("Opening")->get<pauseOrResumePlayerControllerAndCameraSystem>();
        bool held = false;
        for (int frame = 0; frame < 30 * 60; ++frame) {
            step();
            held = held || opening->playerComponentsPaused;
            if (held && !opening->playerComponentsPaused && !opening->cameraDetached) return;
        }
        FAIL() << "the opening did not end";
    }
    /// Stands the player at `where` and opens the map there, once he has settled.
    void openTheMapAt(Vec3 where) {
        at("Players/Player 1/Character")->setPosition(where);
        stepSeconds(1);
        press("F4");
        stepSeconds(1.2f);
    }
    /// The map's record of the object at `path`, or none.
    Shared<mapSystem::mapObjectInfo> recordOf(const char* path) const {
        const Ref<SceneObject> object = at(path);
        return map->mapObjects.find(
            [&](const Shared<mapSystem::mapObjectInfo>& record) { return record->mapObject == object; });
    }
    /// The yard's half width and half depth, from its part's corners.
    static Vec2 halfTheYard() {
        Vec2 least{1e9f, 1e9f};
        Vec2 most{-1e9f, -1e9f};
        for (const Ref<SceneObject>& corner : at("Map/Depot/Building Content/Floor-000/001 (Yard)")->children()) {
            if (corner->name().size() != 3) continue; // Its corners are numbered; the label and the tile are not.
            const Vec3 place = corner->position();
            least = {std::min(least.x, place.x), std::min(least.y, place.z)};
            most = {std::max(most.x, place.x), std::max(most.y, place.z)};
        }
        return (most - least) / 2;
    }

    Ref<mapSystem> map;
};

// The full map opens at a zoom that takes in the depot's yard across the square window.
TEST_F(OperationMap, TheMapOpensAtAZoomThatFitsTheDepot) {
    const Vec2 yard = halfTheYard();
    ASSERT_GT(yard.x, 20) << "the yard's corners were read";
    press("F4");
    stepSeconds(1.2f);
    ASSERT_TRUE(map->mapOpened);
    const Ref<Camera> camera = map->mainMapCamera;
    EXPECT_GE(camera->orthographicSize, std::max(yard.x, yard.y)) << "the window is square";
    EXPECT_LE(camera->orthographicSize, map->zoomToActivateTextIcons) << "and the objects' names show";
}

// Inside the gate, the strongroom's door stands near the open map's top, where its long name in French or German
// would be cut off above its icon: there the name goes below it, inside the window.
TEST_F(OperationMap, ALongNameNearTheWindowsTopIsReadBelowItsIcon) {
    for (const int language : {3, 4}) { // French, German
        reopenIn(language);
        openTheMapAt({-4, 0, -24.5f});
        const Shared<mapSystem::mapObjectInfo> door = recordOf("Strongroom/Front Door");
        ASSERT_TRUE(door && door->textName);
        ASSERT_TRUE(door->textName->object->isActive()) << language;
        const Ref<Text> name = door->textName->object->get<Text>();
        EXPECT_GT(name->text.size(), 16) << "a long name";
        const Rect letters = mapSystem::lettersOf(door->textName);
        EXPECT_LT(letters.y, door->mapIcon->screenRect().y) << language;
        EXPECT_LE(letters.max().y, map->mapWindowBorder->screenRect().max().y) << language;
    }
}

// In the yard the strongroom's door stands at the front of its records room, whose name the map writes above the
// door's icon: the door's name is read off it, and off every other part's name.
TEST_F(OperationMap, TheDoorsNameLiesOffThePartsNames) {
    openTheMapAt({-4, 0, -5});
    const Shared<mapSystem::mapObjectInfo> door = recordOf("Strongroom/Front Door");
    ASSERT_TRUE(door && door->textName && door->textName->object->isActive());
    const std::vector<Rect> partNames = map->partLabelsShown();
    EXPECT_GE(partNames.size(), 5) << "the yard's, the warehouse's, the office's, the hut's and the records room's";
    const Rect letters = mapSystem::lettersOf(door->textName);
    for (const Rect& partName : partNames)
        EXPECT_FALSE(letters.overlaps(partName));
}

// At night the 3D view's blocks still read: the office's top, which no lamp of the depot reaches, is at least half as
// bright as its material's colour would be in full light.
TEST_F(OperationMap, TheDeepViewsBlocksReadAtNight) {
    openTheMapAt({-4, 0, -5});
    tap("Players/Player 1/Managers/Canvas/Map Menu/Menu/View/Deep");
    stepSeconds(1.5f);
    ASSERT_FALSE(map->mapViewIn2dActive);
    const Ref<SceneObject> office = at("Map/Depot/Building Content/Floor-000/003 (Office)");
    const Ref<mapTileBuilder> part = office->get<mapTileBuilder>();
    ASSERT_TRUE(part->mapPart3dSceneObject && part->mapPart3dSceneObject->isActive());
    const Camera& camera = *map->mainMapCamera;
    const Asset<Texture> view = camera.capture(320, 320);
    ASSERT_TRUE(view);
    const Vec3 top = part->center + Vec3{0, part->mapPart3dHeight, 0};
    const Color colour = part->mapPart3dMeshRenderer->materialAt(0).color;
    EXPECT_GT(brightnessAround(*view, camera.worldToViewport(top), 3), (colour.r + colour.g + colour.b) / 3 / 2);
}

// At the keypad step the keypad's icon stands beside the door's, both near the window's top, where in French and German
// both names go below their icons: each is read whole, off the other and off both icons.
TEST_F(OperationMap, AtTheKeypadTheDoorsAndTheKeypadsNamesLieOffEachOtherAndTheIcons) {
    for (const int language : {3, 4}) { // French, German
        reopenIn(language);
        at("Strongroom/Keypad")->get<mapObjectInformation>()->createMapIconInfo(); // as the keypad step does
        openTheMapAt({-4, 0, -24.5f});
        std::vector<Shared<mapSystem::mapObjectInfo>> pair;
        for (const char* path : {"Strongroom/Front Door", "Strongroom/Keypad"}) {
            pair.push_back(recordOf(path));
            ASSERT_TRUE(pair.back() && pair.back()->textName) << path;
            ASSERT_TRUE(pair.back()->textName->object->isActive()) << path << " in " << language;
        }
        const auto letters = [](const Shared<mapSystem::mapObjectInfo>& record) {
            return mapSystem::lettersOf(record->textName);
        };
        EXPECT_FALSE(letters(pair[0]).overlaps(letters(pair[1]))) << language;
        for (const auto& named : pair)
            for (const auto& icon : pair)
                EXPECT_FALSE(letters(named).overlaps(icon->mapIcon->screenRect()))
                    << named->name << "'s name under " << icon->name << "'s icon in " << language;
    }
}

// Opened at the start, the map follows the player outside the gate; a building's arrow takes it to the depot's own
// place, where the whole yard shows at the opening zoom. The buildings' blocks stay off the flat map, over which they
// hid their labels, and come up in the deep view.
TEST_F(OperationMap, TheBuildingsArrowShowsTheWholeYardWithItsLabelsClearOfTheBlocks) {
    press("F4");
    stepSeconds(1.2f);
    ASSERT_TRUE(map->mapOpened);
    tap("Players/Player 1/Managers/Canvas/Map Menu/Menu/Building/Next");
    step(2);
    for (const Ref<SceneObject>& corner : at("Map/Depot/Building Content/Floor-000/001 (Yard)")->children()) {
        if (corner->name().size() != 3) continue;
        const Vec3 seen = map->mainMapCamera->worldToViewport(corner->position());
        EXPECT_TRUE(seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1) << corner->name();
    }
    const Ref<SceneObject> blocks = at("Map/Depot/Map Part3d Meshes Parent Ground Floor");
    EXPECT_FALSE(blocks->isActive()) << "the flat map";
    tap("Players/Player 1/Managers/Canvas/Map Menu/Menu/View/Deep");
    step(2);
    EXPECT_TRUE(blocks->isActive()) << "the deep view";
}

} // namespace
} // namespace game
