// The tower played through by input, with the map: walking under the minimap, the open map by mouse and keys, the
// legend, marks, quick travel, the 3D view and the side-view zone.

#include "devices/doors/door_system.h"
#include "foundation/motor/player_controller.h"
#include "map/map_creator.h"
#include "map/map_object_information.h"
#include "map/map_system.h"
#include "map/tiles/map_tile_builder.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/selectable.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

const std::string menu = "Players/Player 1/Managers/Canvas/Map Menu/Menu/";

class TowerMap : public PlayTest {
protected:
    TowerMap() {
        openScene("tower");
        map = at("Players/Player 1/Managers")->get<mapSystem>();
        character = at("Players/Player 1/Character");
        stepSeconds(1);
    }

    Shared<mapSystem::mapObjectInfo> recordOf(const std::string& name) const {
        for (const auto& record : map->mapObjects) {
            if (record->name == name) return record;
        }
        return nullptr;
    }
    void openMap() {
        press("F4");
        stepSeconds(1.2f);
    }
    void click(Vec2 point) {
        drive("mouse at {} {}", point.x, point.y);
        drive("key Mouse0 down");
        step();
        drive("key Mouse0 up");
        step();
    }
    std::string zone() const { return map->currentMapZoneText->text; }
    /// The share, 0 to 1, of the map camera's picture that is not its plain background: what the minimap shows.
    float shareOfTheMinimapShown() const {
        const Camera& camera = *map->mainMapCamera;
        constexpr int side = 64; // pixels: the picture is square, as the minimap is
        const Asset<Texture> picture = camera.capture(side, side);
        int shown = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const Color off = picture->pixel(x, y) - camera.background;
                if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) > 0.05f) ++shown;
            }
        return float(shown) / (side * side);
    }
    /// The hue, as a colour of length 1, that the map camera's picture shows around a point of the world.
    Vec3 hueAround(Vec3 point) const {
        const Camera& camera = *map->mainMapCamera;
        constexpr int side = 128; // pixels
        constexpr int radius = 2; // pixels
        const Asset<Texture> picture = camera.capture(side, side);
        const Vec3 viewport = camera.worldToViewport(point);
        const int middleX = int(viewport.x * side);
        const int middleY = side - 1 - int(viewport.y * side); // The picture's rows run from the top.
        Vec3 sum;
        for (int y = middleY - radius; y <= middleY + radius; ++y)
            for (int x = middleX - radius; x <= middleX + radius; ++x) {
                const Color pixel = picture->pixel(x, y);
                sum = sum + Vec3{pixel.r, pixel.g, pixel.b};
            }
        return sum.normalized();
    }
    static Vec3 hueOf(Color colour) { return Vec3{colour.r, colour.g, colour.b}.normalized(); }
    /// Walks into both stations, which puts their beacons on the map: from a step west of the courtyard's, then from
    /// a step south of the lookout's on the tower's upper floor.
    void findStations() {
        const auto walkInto = [&](Vec3 from, const char* key) {
            character->setPosition(from);
            step(5);
            drive("key {} down", key);
            stepSeconds(0.8f);
            drive("key {} up", key);
            step(10);
        };
        walkInto({-13, 0.1f, 8}, "A");
        walkInto({-7, 4.1f, 31}, "W");
        ASSERT_TRUE(recordOf("Courtyard Station"));
        ASSERT_TRUE(recordOf("Lookout Station"));
        character->setPosition({0, 0.1f, 4});
        step(5);
    }
    /// Shows the station's floor on the open map and presses its icon.
    void selectStation() {
        tap(menu + "Building/Next");
        tap(menu + "Floor/Up");
        step(3);
        click(recordOf("Lookout Station")->mapIcon->screenRect().center());
        EXPECT_EQ(map->currentQuickTravelStation, at("Stations/Lookout Station"));
    }

    Ref<mapSystem> map;
    Ref<SceneObject> character;
};

TEST_F(TowerMap, WalkingAndTurningTheMinimapFollowsFarIconsSitOnTheRimAndTheCompassSlides) {
    EXPECT_EQ(zone(), "ANNEX - GROUND FLOOR");
    const Vec3 rigStart = map->mapCamera->position();
    const float north = map->north->offset().x;
    drive("mouse by 600 0");
    step(10);
    drive("key W down");
    stepSeconds(1.5f);
    drive("key W up");
    stepSeconds(1);
    EXPECT_GT(distance(map->mapCamera->position(), rigStart), 2);
    EXPECT_TRUE(isNear(map->mapCamera->position(), map->getCameraPosition(), 0.3f));
    EXPECT_LT(map->north->offset().x, north - 20) << "turned right, north slides to the left";
    // The cart lies beyond what the round minimap shows: its radius in metres at the closed zoom.
    const float reach = map->zoomWhenClose * map->circleMapRadius / (map->mapWindow->size().y / 2);
    const Vec3 feet = character->position();
    ASSERT_GT(distance(Vec3{feet.x, 0, feet.z}, Vec3{-10, 0, 15}), reach);
    const Ref<Widget> cart = recordOf("Supply Cart")->mapIcon;
    EXPECT_NEAR(distance(cart->offset(), map->mapRender->offset()), map->circleMapRadius, 0.5f);
}

TEST_F(TowerMap, TheOpenMapPansByDragKeysAndWheelZoomsByButtonAndBarAndRecentres) {
    openMap();
    EXPECT_TRUE(map->mapOpened);
    const Vec2 centre = map->mapRender->screenRect().center();
    const Vec3 start = map->mapCamera->position();
    drive("mouse at {} {}", centre.x, centre.y);
    drive("key Mouse0 down");
    for (int frame = 0; frame < 20; ++frame) {
        drive("mouse by -4 0");
        step();
    }
    drive("key Mouse0 up");
    step();
    EXPECT_GT(map->mapCamera->position().x, start.x + 2) << "dragging left shows what lies east";
    drive("key S down");
    step(20);
    drive("key S up");
    EXPECT_LT(map->mapCamera->position().z, start.z - 2);
    const float size = map->mainMapCamera->orthographicSize;
    drive("wheel -1");
    step(3);
    EXPECT_GT(map->mainMapCamera->orthographicSize, size);
    drive("mouse at {} {}", 0, 0);
    const Vec2 in = at(menu + "Zoom/In")->get<Widget>()->screenRect().center();
    drive("mouse at {} {}", in.x, in.y);
    drive("key Mouse0 down");
    stepSeconds(1);
    drive("key Mouse0 up");
    step();
    EXPECT_LT(map->mainMapCamera->orthographicSize, size);
    // The bar zooms while its handle is held.
    const Rect bar = at(menu + "Zoom/Bar")->get<Widget>()->screenRect();
    drive("mouse at {} {}", bar.x + bar.width * map->zoomScrollbar->value(), bar.y + bar.height / 2);
    drive("key Mouse0 down");
    step();
    drive("mouse at {} {}", bar.x + bar.width, bar.y + bar.height / 2);
    stepSeconds(1.5f);
    drive("key Mouse0 up");
    step();
    EXPECT_GT(map->mainMapCamera->orthographicSize, 0.6f * map->maxZoom) << "the bar writes a share of the largest";
    tap(menu + "View/Recentre");
    stepSeconds(1.5f);
    EXPECT_LE(distance(map->mapCamera->position(), character->position() + Vec3::up * map->cameraOffset.y), 0.1f);
}

TEST_F(TowerMap, BrowsingTheTowersFloorsAndClosingShowsWhereThePlayerIs) {
    openMap();
    tap(menu + "Building/Next");
    EXPECT_EQ(zone(), "TOWER - GROUND FLOOR");
    const Vec3 towerPlace = at("Map/Tower/Tower-Camera Position On Map Menu")->position();
    EXPECT_TRUE(isNear(map->mapCamera->position(), towerPlace + Vec3::up * map->cameraOffset.y)) << "centred on it";
    EXPECT_TRUE(at("Map/Tower/Building Content")->isActiveSelf());
    EXPECT_FALSE(at("Map/Annex/Building Content")->isActiveSelf());
    tap(menu + "Floor/Up");
    EXPECT_EQ(zone(), "TOWER - FIRST FLOOR");
    EXPECT_TRUE(at("Map/Tower/Building Content/Floor-001")->isActiveSelf());
    EXPECT_FALSE(at("Map/Tower/Building Content/Floor-000")->isActiveSelf());
    press("F4");
    EXPECT_EQ(zone(), "ANNEX - GROUND FLOOR");
    EXPECT_TRUE(at("Map/Annex/Building Content")->isActiveSelf());
}

// The lever beside the tower's door locks it and, thrown back, unlocks it.
TEST_F(TowerMap, ADoorIconShowsItsNameAndTextTakesTheLockAndTheLegendHidesItsKind) {
    const auto throwTheLever = [&] {
        character->setPosition({-12, 0.1f, 18.3f});
        step(10);
        press("E");
        stepSeconds(0.5f);
    };
    throwTheLever();
    EXPECT_EQ(recordOf("Tower Door")->typeName, "Locked Door");
    EXPECT_TRUE(at("Devices/Tower Door")->get<doorSystem>()->locked);
    openMap();
    tap(menu + "Building/Next");
    step(3);
    click(recordOf("Tower Door")->mapIcon->screenRect().center());
    EXPECT_EQ(map->mapObjectNameField->text, "Tower Door");
    EXPECT_EQ(map->mapObjectInfoField->text, "The way into the tower.");
    press("F4");
    stepSeconds(1.2f);
    throwTheLever();
    EXPECT_EQ(recordOf("Tower Door")->typeName, "Unlocked Door");
    openMap();
    tap(menu + "Building/Next");
    tap(menu + "Legend Button");
    const Ref<Slider> shown = at(menu + "Legend/Rows/Window/Content/Unlocked Door/Shown")->get<Slider>();
    const Rect handle = shown->widget()->screenRect();
    click({handle.x + 4, handle.y + handle.height / 2});
    step(3);
    EXPECT_EQ(shown->value(), 0);
    EXPECT_FALSE(recordOf("Tower Door")->mapIcon->object->isActiveSelf());
}

TEST_F(TowerMap, AMarkShowsOnTheCompassAndIsSelectedAndRemoved) {
    openMap();
    drive("key W down");
    step(30);
    drive("key W up");
    tap(menu + "Info/Mark");
    ASSERT_EQ(map->markList.size(), 1);
    const Ref<SceneObject> mark = map->markList[0]->mapObject;
    const auto record = recordOf("Mark");
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->compassIcon);
    press("F4");
    stepSeconds(0.5f);
    EXPECT_NEAR(record->compassIcon->iconRectTransform->offset().x, 0, 30) << "dropped ahead of the player";
    openMap();
    tap(menu + "View/Recentre");
    stepSeconds(1);
    click(record->mapIcon->screenRect().center());
    EXPECT_EQ(map->currentMark, record);
    tap(menu + "Info/Remove");
    step();
    EXPECT_FALSE(mark);
    EXPECT_TRUE(map->markList.empty());
}

TEST_F(TowerMap, TheThreeDViewShowsTheBlocksAndTheFigureTurnsByDragAndClosesFlat) {
    openMap();
    tap(menu + "View/Deep");
    stepSeconds(2);
    EXPECT_FALSE(map->mapViewIn2dActive);
    EXPECT_TRUE(at("Players/Player 1/Map Figure")->isActive());
    // The courtyard's block, where he stands, is the part last revealed and shows its tint, from above, away from
    // the figure: the park's ground lies beneath it, and no block of the park covers it.
    const mapTileBuilder& courtyard = *at("Map")->get<mapCreator>()->buildingList[0]->buildingFloorsList[0]
                                           ->mapTileBuilderList[0];
    const Vec3 onTheCourtyard{-10, courtyard.mapPart3dHeight, 12};
    const Vec3 seen = hueAround(onTheCourtyard);
    EXPECT_LT(distance(seen, hueOf(map->colorOnCurrent3dMapPart)),
              distance(seen, hueOf(courtyard.originalMapPart3dMeshRendererColor)));
    const Vec2 look = map->currentLookAngle;
    const Vec2 centre = map->mapRender->screenRect().center();
    drive("mouse at {} {}", centre.x, centre.y);
    drive("key Mouse0 down");
    for (int frame = 0; frame < 10; ++frame) {
        drive("mouse by 30 0");
        step();
    }
    drive("key Mouse0 up");
    step();
    EXPECT_GT(map->currentLookAngle.x, look.x) << "dragging turns the view";
    press("F4");
    stepSeconds(1.2f);
    EXPECT_TRUE(map->mapViewIn2dActive);
    EXPECT_EQ(map->mainMapCamera->projection().at(3, 3), 1) << "the minimap is flat again";
}

TEST_F(TowerMap, EnteringTheSideViewZoneTurnsTheMinimapToASideView) {
    character->setPosition({18, 0, 18});
    step(5);
    drive("mouse by 0 0");
    drive("key W down");
    stepSeconds(1.5f); // Into the strip, which ends at z = 31.5, and not out again.
    drive("key W up");
    step(5);
    EXPECT_EQ(map->mapCameraMovementType, mapSystem::mapCameraMovement::YZ);
    EXPECT_NEAR(map->cameraOffset.x, 38, 0.01f) << "the zone's view point";
    EXPECT_NEAR(map->mainMapCameraTransform->eulerAngles().y, 270, 0.01f);
    // The view is centred on his feet: the park's ground fills the half below them, and the annex stands over it.
    EXPECT_GT(shareOfTheMinimapShown(), 0.5f) << "the side view shows the park and the buildings, not the dark";
}

TEST_F(TowerMap, QuickTravelGoesToTheChosenStationAndTheMapClosesInItsBuilding) {
    findStations();
    openMap();
    selectStation();
    tap(menu + "Building/Previous");
    tap(menu + "Info/Travel");
    EXPECT_FALSE(map->mapOpened);
    EXPECT_TRUE(isNear(character->position(), at("Stations/Lookout Station/Arrival")->position(), 0.6f));
    EXPECT_EQ(zone(), "TOWER - FIRST FLOOR") << "the station's building, at the floor nearest the player";
    EXPECT_FALSE(map->currentQuickTravelStation);
}

TEST_F(TowerMap, ADriverTravelsWithTheVehicleAndTheMapTakesTheStationsBuilding) {
    findStations();
    const Ref<SceneObject> vehicle = make(R"({"name": "Buggy", "position": [2, 0, 6]})");
    openMap();
    selectStation();
    tap(menu + "Building/Previous");
    // Driving uses a device, which keeps the map from closing: the travel comes by calls while driving.
    const auto motor = character->get<playerController>();
    motor->driving = motor->usingDevice = true;
    motor->currentVehicle = vehicle;
    map->activateQuickTravel();
    EXPECT_TRUE(isNear(vehicle->position(), at("Stations/Lookout Station/Arrival")->position(), 0.6f))
        << "the vehicle goes, not the player";
    EXPECT_EQ(map->currentBuildingName, "Tower") << "the view takes the station's building itself";
}

// The d-pad opens the map and then walks its panel; the left stick pans until the map's cursor selects an icon; the
// camera stick steers the pad's pointer, whose button holds the zoom buttons down; B closes.
TEST_F(TowerMap, APadOpensPansSelectsWalksThePanelZoomsAndCloses) {
    const auto pressOnThePad = [&](int button, int frames) {
        drive("pad button {} down", button);
        step(frames);
        drive("pad button {} up", button);
        step();
    };
    const int dPadDown = 13, cursorButton = 2, back = 1;
    pressOnThePad(dPadDown, 3);
    ASSERT_TRUE(map->mapOpened);
    stepSeconds(1.2f);
    const Vec3 start = map->mapCamera->position();
    drive("pad axis 0 1");
    step(30);
    drive("pad axis 0 0");
    step();
    EXPECT_GT(map->mapCamera->position().x, start.x + 2) << "the left stick pans";
    // Steered over the cart, the map's cursor at the window's centre selects it.
    const Ref<Widget> cart = recordOf("Supply Cart")->mapIcon;
    const auto toCart = [&] { return cart->object->position() - map->mapCursorRectTransform->object->position(); };
    for (int frame = 0; frame < 300 && map->mapObjectNameField->text.empty(); ++frame) {
        const Vec3 way = toCart();
        drive("pad axis 0 {}", std::abs(way.x) > 4 ? std::copysign(1.0f, way.x) : 0.0f);
        drive("pad axis 1 {}", std::abs(way.y) > 4 ? -std::copysign(1.0f, way.y) : 0.0f);
        step();
    }
    drive("pad axis 0 0");
    drive("pad axis 1 0");
    step();
    EXPECT_EQ(map->mapObjectNameField->text, "Supply Cart");

    pressOnThePad(dPadDown, 3);
    EXPECT_TRUE(map->mapOpened) << "the d-pad walks the open panel";
    ASSERT_TRUE(Selection::current());
    EXPECT_TRUE(Selection::current()->isInside(at(menu)));

    const Rect zoomIn = at(menu + "Zoom/In")->get<Widget>()->screenRect();
    for (int frame = 0; frame < 300 && !zoomIn.contains(Input::mousePosition()); ++frame) {
        const Vec2 way = zoomIn.center() - Input::mousePosition();
        drive("pad axis 2 {}", std::abs(way.x) > 8 ? std::copysign(1.0f, way.x) : 0.0f);
        drive("pad axis 3 {}", std::abs(way.y) > 8 ? -std::copysign(1.0f, way.y) : 0.0f); // It grows downward.
        step();
    }
    drive("pad axis 2 0");
    drive("pad axis 3 0");
    step(5);
    ASSERT_TRUE(zoomIn.contains(Input::mousePosition())) << "the cursor reached the zoom button";
    const float size = map->mainMapCamera->orthographicSize;
    pressOnThePad(cursorButton, 60);
    step(2);
    EXPECT_LT(map->mainMapCamera->orthographicSize, size - 5) << "held for a second, it zooms in";
    EXPECT_FALSE(map->zoomingIn) << "and letting go ends it";

    pressOnThePad(back, 2);
    EXPECT_FALSE(map->mapOpened);
}

// On the open map the pad's triggers change the floor, as Page Up and Page Down do, and the floor buttons show them
// while the pad is in use. Before, the pad reached a floor only by walking the panel to its buttons.
TEST_F(TowerMap, OnTheOpenMapThePadsTriggersChangeTheFloor) {
    const auto pressOnThePad = [&](int button) {
        drive("pad button {} down", button);
        step(3);
        drive("pad button {} up", button);
        step();
    };
    const auto pullTrigger = [&](int axis) {
        drive("pad axis {} 1", axis);
        step(3);
        drive("pad axis {} 0", axis);
        step();
    };
    const int dPadDown = 13, a = 0, leftTrigger = 4, rightTrigger = 5;
    pressOnThePad(dPadDown);
    ASSERT_TRUE(map->mapOpened);
    stepSeconds(1.2f);
    // The d-pad walks from the close button past the floor's buttons to the next building's, which A presses until
    // the map shows a building of more than one floor.
    for (int walk = 0; walk < 3; ++walk) pressOnThePad(dPadDown);
    ASSERT_EQ(Selection::current(), at(menu + "Building/Next"));
    for (int building = 0; building < 4 && map->floors.size() < 2; ++building) pressOnThePad(a);
    ASSERT_GE(map->floors.size(), 2);

    const int floor = map->currentFloorIndex;
    const int up = floor + 1 < map->floors.size() ? 1 : -1; // the way that has a floor
    pullTrigger(up > 0 ? rightTrigger : leftTrigger);
    EXPECT_EQ(map->currentFloorIndex, floor + up);
    pullTrigger(up > 0 ? leftTrigger : rightTrigger);
    EXPECT_EQ(map->currentFloorIndex, floor);
    EXPECT_EQ(at(menu + "Floor/Up")->get<Shortcut>()->hint(), "RT");
    EXPECT_EQ(at(menu + "Floor/Down")->get<Shortcut>()->hint(), "LT");
    drive("shot {}map_floors_by_pad.png", testing::TempDir());
}

TEST_F(TowerMap, AFingerOpensDragsZoomsAndSelectsOnTheFullMap) {
    settings.touch = true;
    relaunch();
    openScene("tower");
    map = at("Players/Player 1/Managers")->get<mapSystem>();
    stepSeconds(1);
    const auto touchAt = [&](Vec2 point, int frames) {
        drive("touch 1 down {} {}", point.x, point.y);
        step(frames);
        drive("touch 1 up {} {}", point.x, point.y);
        step();
    };
    touchAt(at("Players/Player 1/Managers/Canvas/Player HUD/Map Button")->get<Widget>()->screenRect().center(), 1);
    ASSERT_TRUE(map->mapOpened);
    stepSeconds(1.2f);
    const Vec2 centre = map->mapRender->screenRect().center();
    const Vec3 start = map->mapCamera->position();
    drive("touch 1 down {} {}", centre.x, centre.y);
    step();
    for (int frame = 1; frame <= 20; ++frame) {
        drive("touch 1 move {} {}", centre.x, centre.y - 4 * frame);
        step();
    }
    drive("touch 1 up {} {}", centre.x, centre.y - 80);
    step();
    EXPECT_GT(map->mapCamera->position().z, start.z + 2) << "dragging down the screen shows what lies north";
    const float size = map->mainMapCamera->orthographicSize;
    touchAt(at(menu + "Zoom/In")->get<Widget>()->screenRect().center(), 40);
    EXPECT_LT(map->mainMapCamera->orthographicSize, size);
    touchAt(recordOf("Supply Cart")->mapIcon->screenRect().center(), 1);
    EXPECT_EQ(map->mapObjectNameField->text, "Supply Cart");
}

} // namespace
} // namespace game
