#include "operation_play.h"

#include <set>

#include "ai/allies/friend_list_manager.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/player_input_manager.h"
#include "hud/health_bar_management_system.h"
#include "hud/keep_clear.h"
#include "hud/markers/player_screen_objectives_system.h"
#include "hud/pickups/pick_ups_screen_info.h"
#include "hud/player_health_bar_management_system.h"
#include "inventory/manager/inventory_manager.h"
#include "map/map_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/open_menus.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

/// What of the operation's HUD follows things in the world, against the parts of it that stay where they are.
class OperationHud : public Operation {
protected:
    static Ref<SceneObject> managers(const std::string& path = "") {
        return at("Players/Player 1/Managers" + (path.empty() ? "" : "/" + path));
    }
    static Rect rectOf(const std::string& path) { return managers(path)->get<Widget>()->screenRect(); }
    /// The player's camera, also while a device's view holds it.
    static Ref<Camera> mainCamera() { return Camera::main(); }
    /// Where a screen point lies `metres` into the view.
    static Vec3 intoTheView(Vec2 screenPoint, float metres) {
        return mainCamera()->screenToRay(screenPoint).pointAt(metres);
    }
    /// The screen's rectangle around a box in the world, in front of the camera.
    static Rect onScreen(const Bounds& box) {
        Vec3 low{infinity, infinity, 0}, high{-infinity, -infinity, 0};
        for (const float x : {box.min.x, box.max.x})
            for (const float y : {box.min.y, box.max.y})
                for (const float z : {box.min.z, box.max.z}) {
                    const Vec3 seen = mainCamera()->worldToScreen({x, y, z}).withZ(0);
                    low = minEach(low, seen);
                    high = maxEach(high, seen);
                }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    /// Opens the operation afresh on a screen of that size, and plays it to the end of the briefing.
    void briefedOnAScreenOf(int width, int height) {
        settings.screenWidth = width;
        settings.screenHeight = height;
        relaunch();
        openScene("operation");
        bot.emplace(*world);
        ASSERT_TRUE(bot->waitForPlay());
        ASSERT_TRUE(bot->hearTheBriefing());
    }
    /// The buttons of the walking HUD with their keys, under the mission's panel: a row, and the allies' below it.
    static constexpr std::array hudButtons{"Map Button", "Log Button", "Bag", "Allies Button"};
    /// Whether `shown` lies over a button of the walking HUD or over the key cap painted under its edge.
    static bool overButtonOrItsKey(const Rect& shown, const char* button) {
        const Ref<SceneObject> face = managers(std::string("Canvas/Player HUD/") + button);
        const std::optional<Rect> cap = face->get<Shortcut>()->hintRect();
        const Ref<Widget> widget = face->get<Widget>();
        return shown.overlaps(widget->screenRect()) || (cap && shown.overlaps(widget->screenRectOf(*cap)));
    }
    /// The lowest screen row of a button of the walking HUD, or of the key cap painted under its edge.
    static float lowestEdgeOf(const char* button) {
        const Ref<SceneObject> face = managers(std::string("Canvas/Player HUD/") + button);
        const std::optional<Rect> cap = face->get<Shortcut>()->hintRect();
        const Ref<Widget> widget = face->get<Widget>();
        return cap ? std::min(widget->screenRect().y, widget->screenRectOf(*cap).y) : widget->screenRect().y;
    }
};

// With the mission's panel shown at the top left, the marker of the step at hand, put where the panel lies on the
// screen, shows beside or below it rather than under it.
TEST_F(OperationHud, TheStepsMarkerKeepsOffTheMissionsPanel) {
    ASSERT_TRUE(bot->waitForPlay());
    ASSERT_TRUE(bot->hearTheBriefing());
    const auto markers = managers()->get<playerScreenObjectivesSystem>();
    ASSERT_EQ(markers->objectiveList.size(), 1) << "the first step's";
    const Shared<playerScreenObjectivesSystem::objectiveInfo> marker = markers->objectiveList[0];
    ASSERT_TRUE(managers("Canvas/Missions/Info")->isActive());
    const Rect panel = rectOf("Canvas/Missions/Info");
    // Behind the panel's middle and its corner nearest the screen's middle.
    for (const Vec2 under : {panel.center(), Vec2{panel.max().x - 10, panel.y + 10}}) {
        const Ref<SceneObject> marked = marker->mapObject;
        marked->setPosition(intoTheView(under, 20) - marked->up() * marker->iconOffset);
        step(2);
        ASSERT_TRUE(marker->onScreenIcon->isActive());
        const Rect shown = marker->iconTransform->screenRect();
        EXPECT_FALSE(shown.overlaps(panel));
        EXPECT_FALSE(marker->iconText->object->get<Widget>()->screenRect().overlaps(panel)) << "nor its distance";
        for (const char* button : hudButtons)
            EXPECT_FALSE(shown.overlaps(rectOf(std::string("Canvas/Player HUD/") + button))) << "nor " << button;
        const bool prompted = managers("Canvas/Devices/Use Icon")->isActive();
        EXPECT_FALSE(prompted && shown.overlaps(rectOf("Canvas/Devices/Use Icon")))
            << "nor the handler's prompt, where it ends";
        picture(fmt::format("marker_{}", int(under.x)));
    }
}

// On the compass the step's mark lies in a band of its own below the direction letters' line, so that both read where
// its bearing meets a letter's: at the start the gate lies nearly north, and its star was drawn over the N.
TEST_F(OperationHud, TheStepsMarkOnTheCompassLiesBelowTheLetters) {
    ASSERT_TRUE(bot->waitForPlay());
    ASSERT_TRUE(bot->hearTheBriefing());
    step(2);
    const auto map = findComponent<mapSystem>();
    std::optional<Rect> mark;
    for (const auto& entry : map->compassIconList)
        if (entry->Name == "Gate Marker") mark = entry->iconRectTransform->screenRect();
    ASSERT_TRUE(mark) << "the gate's star is on the compass";
    for (const Ref<Widget>& letter : {map->north, map->south, map->east, map->west, map->northEast, map->southWest,
                                      map->southEast, map->northWest}) {
        const Rect box = letter->screenRect();
        const float line = letter->object->get<Text>()->layout().height * box.height / letter->size().y;
        EXPECT_LE(mark->max().y, box.center().y - line / 2) << letter->object->name();
    }
    picture("compass");
}

// The step's mark comes onto the compass at its bearing, where it stays while the player stands still: for its first
// frame it stood in the strip's middle, over the letter there. The player stands off the road, so that the gate does
// not lie straight ahead, where its bearing would be the middle too.
TEST_F(OperationHud, TheStepsMarkComesOntoTheCompassAtItsPlace) {
    ASSERT_TRUE(bot->waitForPlay());
    const auto map = findComponent<mapSystem>();
    const Ref<SceneObject> player = at("Players/Player 1/Character");
    player->setPosition(player->position() + Vec3{8, 0, 0});
    step(5);
    missionAt("Mission")->startObjective(); // as the briefing's last line does, which marks the gate
    Shared<mapSystem::compassIconInfo> gate;
    for (const auto& entry : map->compassIconList)
        if (entry->Name == "Gate Marker") gate = entry;
    ASSERT_TRUE(gate) << "the gate's star is on the compass";
    const Vec2 first = gate->iconRectTransform->offset();
    step();
    EXPECT_LT(first.x, -10 * map->compassScale) << "ten degrees or more to the left";
    EXPECT_TRUE(isNear(Vec3::from(first), Vec3::from(gate->iconRectTransform->offset()), 0.01f));
}

// Crouched in the thicket, the "HIDDEN" sign over the player lies clear of the HUD's parts that the device prompt keeps
// off, as the view turns down and up, in English, in the long German and in the Arabic that reads from the right, and
// in English on screens of 4:3 and 21:9: centred over his head, left of the screen's middle behind his shoulder, it
// lay under the mission's panel and the buttons below it, its H cut off.
TEST_F(OperationHud, TheHiddenSignInTheThicketLiesClearOfTheHud) {
    constexpr int english = 1, german = 4, arabic = 5; // their places in the list of language files
    const struct {
        int width, language;
    } screens[] = {{1280, english}, {1280, german}, {1280, arabic}, {960, english}, {1680, english}};
    for (const auto [width, language] : screens) {
        settings.screenWidth = width;
        relaunch();
        Preferences::setInt("language_selected", language);
        openScene("operation");
        bot.emplace(*world);
        ASSERT_TRUE(bot->waitForPlay());
        ASSERT_TRUE(bot->hearTheBriefing());
        const Ref<SceneObject> hero = at("Players/Player 1/Character");
        hero->setPosition(at("Yard/Thicket")->position().withY(0));
        stepSeconds(1);
        press("C");
        stepSeconds(1);
        const Ref<WorldText> sign = hero->find("State Icons/Not Visible")->getInChildren<WorldText>();
        ASSERT_TRUE(sign && sign->object->isActive()) << "hidden in " << language;
        // The pixels of its letters.
        const auto signOnScreen = [&] {
            const Rect area = sign->area();
            Vec3 low{infinity, infinity, 0}, high{-infinity, -infinity, 0};
            for (const float x : {area.x, area.max().x})
                for (const float y : {area.y, area.max().y}) {
                    const Vec3 seen = mainCamera()->worldToScreen(sign->object->pointToWorld({x, y, 0})).withZ(0);
                    low = minEach(low, seen);
                    high = maxEach(high, seen);
                }
            return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
        };
        const List<Ref<Widget>> parts = managers("Canvas/Devices/Use Icon")->get<KeepClear>()->widgets;
        ASSERT_GT(parts.size(), 4);
        for (int turn = 0; turn < 30; ++turn) {
            drive("mouse by 0 {}", turn < 15 ? -8 : 8);
            step(3);
            const Rect shown = signOnScreen();
            for (const Ref<Widget>& part : parts)
                EXPECT_FALSE(part->object->isActive() && shown.overlaps(part->screenRect()))
                    << part->object->name() << " at turn " << turn << " in " << language << " at " << width;
            for (const char* button : hudButtons)
                EXPECT_FALSE(overButtonOrItsKey(shown, button))
                    << button << "'s key at turn " << turn << " in " << language << " at " << width;
        }
        picture(fmt::format("hidden_{}_{}", language, width));
    }
}

// Beside the car, its "Drive" prompt keeps off the walking HUD's buttons as the view turns down and up, and the car
// with its prompt goes up and down the screen across their row.
TEST_F(OperationHud, TheCarsPromptKeepsOffTheHudsButtons) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    const Ref<SceneObject> body = at("Yard/Car/Body");
    ASSERT_TRUE(bot->walkTo(body->pointToWorld({-2, 0, 0}), 0.8f));
    const Ref<SceneObject> prompt = managers("Canvas/Devices/Use Icon");
    // The view turns left until the prompt's middle stands below the row's, rather than by the screen's edge, to
    // which the prompt keeps whole: the row being the buttons side by side, the map's to the bag's.
    const float rowMiddle = (rectOf("Canvas/Player HUD/Map Button").x + rectOf("Canvas/Player HUD/Bag").max().x) / 2;
    const auto belowTheRow = [&] {
        return prompt->isActive() && rectOf("Canvas/Devices/Use Icon").center().x > rowMiddle;
    };
    for (int turn = 0; turn < 40 && !belowTheRow(); ++turn) {
        drive("mouse by -10 0");
        step(3);
    }
    // Turns in which the prompt reached the row's lowest edge, its caps', but for the room that it keeps from them, and
    // would have covered it.
    int upToTheRow = 0;
    const float room = prompt->get<KeepClear>()->gap * prompt->get<Widget>()->canvas()->scale();
    for (int turn = 0; turn < 40; ++turn) {
        drive("mouse by 0 {}", turn < 20 ? 12 : -12);
        step(3);
        if (!prompt->isActive()) continue;
        const Rect shown = prompt->get<Widget>()->screenRect();
        for (const char* button : hudButtons) {
            EXPECT_FALSE(overButtonOrItsKey(shown, button)) << button << " at turn " << turn;
            upToTheRow += shown.max().y >= lowestEdgeOf(button) - room - 1;
        }
    }
    EXPECT_GT(upToTheRow, 0) << "the turns took the prompt up to the row";
    picture("car_prompt");
}

// Beside the handler, his "Talk" prompt keeps off the buttons' key caps, painted under them, as the view turns down
// and up and takes the prompt across their row; with the pad the focused button's "A" cap too.
TEST_F(OperationHud, TheTalkPromptKeepsOffTheButtonsKeyCaps) {
    ASSERT_TRUE(bot->waitForPlay());
    ASSERT_TRUE(bot->walkTo(at("Briefing/Handler")->position(), 1.6f));
    const Ref<SceneObject> prompt = managers("Canvas/Devices/Use Icon");
    int shownTurns = 0;
    for (int turn = 0; turn < 40; ++turn) {
        drive("mouse by 0 {}", turn < 20 ? -10 : 10);
        step(3);
        if (!prompt->isActive()) continue;
        ++shownTurns;
        const Rect shown = prompt->get<Widget>()->screenRect();
        for (const char* button : hudButtons)
            EXPECT_FALSE(overButtonOrItsKey(shown, button)) << button << " at turn " << turn;
    }
    EXPECT_GT(shownTurns, 0) << "the handler's prompt showed";
    picture("talk_prompt");
}

// A line of what was just taken, such as "Key Stored" as the key leaves the chest's tray, put where the handler's
// prompt shows: the prompt moves off it, and stays off it as the view turns a little up and down.
TEST_F(OperationHud, ThePromptKeepsOffAPickupLine) {
    ASSERT_TRUE(bot->waitForPlay());
    ASSERT_TRUE(bot->walkTo(at("Briefing/Handler")->position(), 1.6f));
    const Ref<SceneObject> prompt = managers("Canvas/Devices/Use Icon");
    ASSERT_TRUE(stepUntil([&] { return prompt->isActive(); }, 1));
    const auto lines = managers("Canvas/Pickups")->get<pickUpsScreenInfo>();
    lines->durationTimerPerText = 60; // s: the line stays while the view turns
    lines->recieveInfo("Key Stored");
    const Ref<Widget> line = lines->textList.last().pickupText->get<Widget>();
    const Vec2 underThePrompt = prompt->get<Widget>()->screenRect().center() - line->screenRect().center();
    line->setOffset(line->offset() + underThePrompt / line->canvas()->scale());
    for (int turn = 0; turn < 20; ++turn) {
        step(3);
        ASSERT_TRUE(prompt->isActive());
        EXPECT_FALSE(prompt->get<Widget>()->screenRect().overlaps(line->screenRect())) << "at turn " << turn;
        drive("mouse by 0 {}", turn < 10 ? 4 : -4);
    }
    picture("prompt_by_a_pickup_line");
}

// Inside the strongroom's front door, the view turns left until the door's release stands at the screen's right
// edge: its prompt, centred on the release, would run past the edge and cut "Open the door" short, and stays whole.
TEST_F(OperationHud, ADevicesPromptStaysWholeOnTheScreenAtItsEdge) {
    ASSERT_TRUE(bot->waitForPlay());
    bot->hero->setPosition(at("Strongroom/Door Release")->pointToWorld({0.9f, 0, -0.7f}));
    drive("mouse by 360 0"); // the release to the left of the middle
    const Ref<SceneObject> prompt = managers("Canvas/Devices/Use Icon");
    ASSERT_TRUE(stepUntil([&] { return prompt->isActive(); }, 2)) << "the release's prompt showed";
    int atTheEdge = 0; // turns in which the prompt stood against the right edge
    for (int turn = 0; turn < 14; ++turn) {
        drive("mouse by -30 0");
        step(10);
        if (!prompt->isActive()) continue;
        const Rect shown = prompt->get<Widget>()->screenRect();
        const Rect screen = prompt->get<Widget>()->canvas()->viewport();
        EXPECT_GE(shown.x, screen.x) << "at turn " << turn;
        EXPECT_LE(shown.max().x, screen.max().x + 0.5f) << "at turn " << turn;
        if (shown.max().x < screen.max().x - 0.5f) continue;
        if (atTheEdge++ == 0) picture("prompt_at_the_edge");
    }
    EXPECT_GT(atTheEdge, 0) << "the turns took the release to the edge";
}

// The scout's name bar, put where the handler's prompt shows (toward its right end, where the handler does not stand
// between the scout and the camera), moves off the prompt rather than lie under it.
TEST_F(OperationHud, ANameBarKeepsOffTheDevicesPrompt) {
    ASSERT_TRUE(bot->waitForPlay());
    ASSERT_TRUE(bot->walkTo(at("Briefing/Handler")->position(), 1.6f));
    const Ref<SceneObject> prompt = managers("Canvas/Devices/Use Icon");
    ASSERT_TRUE(stepUntil([&] { return prompt->isActive(); }, 1));
    const Ref<SceneObject> scout = at("Strongroom/Scout/Character");
    const auto bars = managers()->get<playerHealthBarManagementSystem>();
    const auto bar = bars->healthSliderInfoList.find([&](const auto& each) { return each->sliderOwner == scout; });
    ASSERT_TRUE(bar);
    const Rect shown = rectOf("Canvas/Devices/Use Icon");
    scout->setPosition(intoTheView({shown.max().x - 40, shown.center().y}, 8) - bar->sliderOffset);
    ASSERT_TRUE(stepUntil([&] { return bar->sliderSceneObject->isActive(); }, 1));
    for (int frame = 0; frame < 10; ++frame) {
        step(1);
        ASSERT_TRUE(prompt->isActive());
        EXPECT_FALSE(bar->sliderRectTransform->screenRect().overlaps(rectOf("Canvas/Devices/Use Icon")))
            << "at frame " << frame;
    }
    picture("name_bar_off_the_prompt");
}

// The pistol by the crates, taken with E: its line, "Pistol Picked", shows the pistol's picture, the one that the
// bag shows for it, and not the flame that every weapon's line had.
TEST_F(OperationHud, ATakenWeaponsLineShowsItsPicture) {
    ASSERT_TRUE(bot->waitForPlay());
    ASSERT_TRUE(bot->walkTo(at("Yard/Pistol Pickup")->position(), 0.8f));
    const auto lines = managers("Canvas/Pickups")->get<pickUpsScreenInfo>();
    bot->use();
    ASSERT_TRUE(stepUntil([&] { return !lines->textList.empty(); }, 1));
    const pickUpsScreenInfo::pickupScreenInfo& line = lines->textList.last();
    EXPECT_EQ(line.pickupText->get<Text>()->text, "Pistol Picked");
    ASSERT_TRUE(line.hasIcon);
    EXPECT_EQ(line.pickupIcon->get<Image>()->picture, Asset<Texture>::load("weapons/icon_pistol"));
    picture("pistol_line");
}

// With a pad in use the map's button shows the pad's button that opens the map, the d-pad's down, as the cards say:
// it showed no cap.
TEST_F(OperationHud, WithAPadTheMapsButtonShowsThePadsButtonThatOpensTheMap) {
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<Shortcut> mapButton = managers("Canvas/Player HUD/Map Button")->get<Shortcut>();
    EXPECT_EQ(mapButton->hint(), "F4");
    drive("pad axis 1 -1");
    step(5);
    drive("pad axis 1 0");
    step(2);
    EXPECT_EQ(bot->hero->get<playerInputManager>()->getButtonKey("Open Map"), "BottomDPadY");
    EXPECT_EQ(mapButton->hint(), keyCaption(padKey(0, PadButton::down)));
}

// With the pistol drawn one reticle shows, the weapon's: the rope's mark gives way to it, and comes back once the
// pistol is put away. Drawn again by H, it shows the reticle again, and aimed, the ring around it. The bag takes no
// weapon in the operation, so no bar of its empty weapon slots shows under the player as the pistol is drawn again.
TEST_F(OperationHud, ADrawnPistolShowsOneReticleAndNoEmptyWeaponBar) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    const Ref<SceneObject> reticle = managers("Canvas/Weapons/Reticle");
    const Ref<Image> ropeMark = managers("Canvas/Rope Reticle")->get<Image>();
    const auto weapons = bot->hero->get<playerWeaponsManager>();
    const Ref<SceneObject> weaponBar = bot->hero->get<inventoryManager>()->inventoryWeaponsSlots;
    ASSERT_TRUE(reticle->isActive()) << "the pistol's, drawn by its number";
    EXPECT_FALSE(ropeMark->isEnabled());
    bot->press("H");
    stepSeconds(1.5f);
    ASSERT_FALSE(weapons->isPlayerCarringWeapon()) << "put away";
    EXPECT_TRUE(ropeMark->isEnabled()) << "the rope's mark stands for the aim then";
    bot->press("H");
    int twoReticles = 0, barShown = 0; // frames of the next second and a half
    for (int frame = 0; frame < 90; ++frame) {
        step(1);
        twoReticles += reticle->isActive() && ropeMark->isEnabled();
        barShown += weaponBar->isActive();
    }
    ASSERT_TRUE(weapons->isPlayerCarringWeapon()) << "drawn again";
    EXPECT_TRUE(reticle->isActive()) << "its reticle with it";
    EXPECT_EQ(twoReticles, 0);
    EXPECT_EQ(barShown, 0);
    picture("pistol_drawn");

    const Ref<SceneObject> ring = managers("Canvas/Weapons/Aim Ring");
    EXPECT_FALSE(ring->isActive());
    driveLine("key Mouse1 down");
    EXPECT_TRUE(stepUntil([&] { return ring->isActive(); }, 1)) << "aimed";
    EXPECT_TRUE(reticle->isActive());
    picture("pistol_aimed");
    driveLine("key Mouse1 up");
    EXPECT_TRUE(stepUntil([&] { return !ring->isActive(); }, 1));
    EXPECT_TRUE(reticle->isActive()) << "still in the hand";
}

// In the strongroom keypad's view, reached straight from the note while its text still shows, the post's face is seen
// whole below the mission's panel. The note's text goes with the rest of the HUD: it lay over the view, and in French,
// two lines longer, over the keys. The pistol is put away meanwhile, its reticle and panel with it, and drawn again as
// the player leaves the keypad.
TEST_F(OperationHud, TheKeypadsViewKeepsItsPostBelowTheMissionsPanelAndTakesTheNotesTextAway) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_TRUE(bot->walkTo({-14, 0, -12}, 1.5f)) << "by the quiet west side";
    ASSERT_TRUE(bot->useDevice("Yard/Note", 1.2f));
    ASSERT_TRUE(managers("Canvas/Devices/Message")->isActive()) << "the note's text";
    ASSERT_TRUE(bot->useDevice("Strongroom/Keypad", 0.8f));
    stepSeconds(1); // the camera's way to the keypad
    const Rect face = onScreen(at("Strongroom/Keypad/Body")->get<Collider>()->bounds());
    const Rect screen = mainCamera()->pixelRect();
    EXPECT_TRUE(face.y >= screen.y && face.max().y <= screen.max().y) << "the face is seen whole";
    ASSERT_TRUE(managers("Canvas/Missions/Info")->isActive());
    EXPECT_FALSE(face.overlaps(rectOf("Canvas/Missions/Info"))) << "below the mission's panel";
    EXPECT_FALSE(managers("Canvas/Devices/Message")->isActive()) << "the note's text goes with the HUD";
    EXPECT_FALSE(managers("Canvas/Weapons")->isActive()) << "the pistol's reticle and panel";
    picture("keypad_view");

    bot->use();
    const auto weapons = bot->hero->get<playerWeaponsManager>();
    EXPECT_TRUE(stepUntil([&] { return weapons->isPlayerCarringWeapon(); }, 3)) << "drawn again";
}

// On a touch screen the prompt shows no key, which a touch player has none of, but the hand of the touch button that
// uses devices.
TEST_F(OperationHud, OnATouchScreenThePromptShowsTheHandOfItsButton) {
    playBy(InputDevice::touch);
    ASSERT_TRUE(bot->waitForPlay());
    ASSERT_TRUE(bot->walkTo(at("Briefing/Handler")->position(), 1.6f));
    ASSERT_TRUE(stepUntil([&] { return managers("Canvas/Devices/Use Icon")->isActive(); }, 1));
    const auto user = bot->hero->get<usingDevicesSystem>();
    EXPECT_EQ(user->keyText->text, "");
    ASSERT_TRUE(user->keyIcon->object->isActive());
    EXPECT_EQ(user->keyIcon->picture, Asset<Texture>::load("ui/hand"));
    picture("touch_prompt");
}

// Walking north up the road to the gate, the road's name on the minimap comes down from its top to past its bottom: it
// shows only while it lies whole within the ring, so no half word shows, and it shows in the middle of the way. The
// open map, which is not cut round, shows it again.
TEST_F(OperationHud, TheMinimapShowsANameOnlyWholeWithinItsRing) {
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<WorldText> name = at("Map/Depot/Building Content/Floor-000/008 (Road)/Labels/Label")->get<WorldText>();
    const Ref<Camera> mapCamera = at("Players/Player 1/Map Rig/Map Camera")->get<Camera>();
    const Rect ring = rectOf("Canvas/Map/Minimap/Circle"), drawn = rectOf("Canvas/Map/Minimap/Circle/Render");
    const auto wholeWithinTheRing = [&] {
        const Rect letters = name->area();
        for (const Vec2 corner : {letters.min(), letters.max(), Vec2{letters.x, letters.max().y},
                                  Vec2{letters.max().x, letters.y}}) {
            const Vec3 seen = mapCamera->worldToViewport(name->object->pointToWorld({corner.x, corner.y, 0}));
            if (distance(pointIn(drawn, seen.xy()), ring.center()) > ring.width / 2) return false;
        }
        return true;
    };
    int shown = 0, cut = 0; // places where the name showed, and where the ring would have cut it
    for (float north = -56; north <= -26; north += 2) {
        bot->hero->setPosition({0, 0, north});
        step(10);
        const bool whole = wholeWithinTheRing();
        EXPECT_EQ(name->isEnabled(), whole) << north;
        shown += whole;
        cut += !whole;
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(cut, 0);
    picture("minimap_name");
    ASSERT_FALSE(name->isEnabled()) << "at the gate, far below the ring's middle";
    bot->press("F4");
    stepSeconds(1.5f);
    EXPECT_TRUE(name->isEnabled());
}

// A device's message, as a read note's text, stands at the top of the screen under the compass, between the mission's
// panel at the left and the pistol's at the right, off both, off the HUD's buttons and off the handler's prompt, on
// every shape of screen. Wider, it went below both panels and then below the HUD's buttons, halfway down the screen.
// A panel put under its place sends it below, and it goes back up once that has gone.
TEST_F(OperationHud, TheMessageStandsAtTheTopBetweenTheMissionsAndThePistolsPanels) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {960, 720}, {1680, 720}}) {
        const std::string where = fmt::format("at {}x{}", width, height);
        ASSERT_NO_FATAL_FAILURE(briefedOnAScreenOf(width, height)) << where;
        const Ref<SceneObject> message = managers("Canvas/Devices/Message"), panel = managers("Canvas/Missions/Info");
        ASSERT_TRUE(panel->isActive());
        managers("Canvas/Devices/Message/Text")->get<Text>()->setText("Choose something to use first.");
        message->setActive(true);
        managers("Canvas/Weapons")->setActive(true); // as when the pistol is drawn
        step(2);
        const Rect shown = rectOf("Canvas/Devices/Message");
        EXPECT_FALSE(shown.overlaps(rectOf("Canvas/Missions/Info"))) << where;
        EXPECT_FALSE(shown.overlaps(rectOf("Canvas/Weapons/Single"))) << where;
        EXPECT_GT(shown.max().y, rectOf("Canvas/Missions/Info").y) << "beside the mission's panel, not below it " << where;
        for (const char* button : hudButtons)
            EXPECT_FALSE(overButtonOrItsKey(shown, button)) << "nor " << button << " " << where;
        ASSERT_TRUE(managers("Canvas/Devices/Use Icon")->isActive()) << "beside the handler";
        EXPECT_FALSE(rectOf("Canvas/Devices/Use Icon").overlaps(shown)) << where;
        picture(fmt::format("message_between_the_panels_{}x{}", width, height));
    }

    const Ref<Widget> panel = managers("Canvas/Missions/Info")->get<Widget>();
    const float atItsPlace = rectOf("Canvas/Devices/Message").y;
    panel->setOffset(panel->offset() + Vec2{300, 0});
    step(2);
    EXPECT_FALSE(rectOf("Canvas/Devices/Message").overlaps(panel->screenRect()));
    EXPECT_LT(rectOf("Canvas/Devices/Message").y, atItsPlace) << "below the panel under its place";
    panel->object->setActive(false);
    step(2);
    EXPECT_EQ(rectOf("Canvas/Devices/Message").y, atItsPlace) << "back up at its place";
}

// The inventory's messages, such as "The key turns." at the vault's lock, keep off the mission's panel, the pistol's
// and the HUD's buttons, as the device's message does, and the handler's prompt keeps off them. As narrow as that
// message, the first stands at the top between the two panels rather than below them.
TEST_F(OperationHud, TheInventorysMessagesKeepOffTheMissionsPanel) {
    ASSERT_TRUE(bot->waitForPlay());
    ASSERT_TRUE(bot->hearTheBriefing());
    const auto inventory = bot->hero->get<inventoryManager>();
    const Ref<SceneObject> prompt = managers("Canvas/Devices/Use Icon"), panel = managers("Canvas/Missions/Info");
    ASSERT_TRUE(panel->isActive());
    managers("Canvas/Weapons")->setActive(true); // as when the pistol is drawn
    for (const Ref<SceneObject>& message :
         {inventory->usedObjectMessage, inventory->combinedObjectMessage, inventory->fullInventoryMessage}) {
        SCOPED_TRACE(message->name());
        inventory->showObjectMessage("The key turns.", 1, message);
        step(2);
        const Rect shown = message->get<Widget>()->screenRect();
        EXPECT_FALSE(shown.overlaps(rectOf("Canvas/Missions/Info")));
        EXPECT_FALSE(shown.overlaps(rectOf("Canvas/Weapons/Single")));
        for (const char* button : hudButtons)
            EXPECT_FALSE(overButtonOrItsKey(shown, button)) << "nor " << button;
        EXPECT_FALSE(prompt->isActive() && rectOf("Canvas/Devices/Use Icon").overlaps(shown)) << "nor the prompt";
        if (message == inventory->usedObjectMessage) picture("inventory_message_between_the_panels");
    }

    inventory->showObjectMessage("The key turns.", 1, inventory->usedObjectMessage);
    step(2);
    EXPECT_GT(inventory->usedObjectMessage->get<Widget>()->screenRect().max().y, rectOf("Canvas/Missions/Info").y)
        << "beside the mission's panel, not below it";
}

// On screens of other shapes than 16:9 the open bag's panel leaves bands above and below it or at its sides, where the
// mission's panel and the pistol's showed whole beside it and cut by its edge: the whole screen is dimmed behind it.
TEST_F(OperationHud, TheOpenBagDimsTheWholeScreenOnEveryShape) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1680, 720}}) {
        const std::string where = fmt::format("at {}x{}", width, height);
        ASSERT_NO_FATAL_FAILURE(briefedOnAScreenOf(width, height)) << where;
        managers("Canvas/Weapons")->setActive(true); // as when the pistol is drawn
        bot->press("I");
        stepSeconds(1);
        ASSERT_TRUE(bot->hero->get<inventoryManager>()->inventoryOpened) << where;
        const Rect panel = rectOf("Canvas/Inventory/Panel");
        EXPECT_TRUE(rectOf("Canvas/Missions/Info").overlaps(panel)) << "the panel's edge crosses the mission's " << where;
        const Rect dimmed = rectOf("Canvas/Inventory/Panel/Backdrop");
        EXPECT_TRUE(dimmed.x <= 0 && dimmed.y <= 0 && dimmed.max().x >= width && dimmed.max().y >= height) << where;
        picture(fmt::format("bag_{}x{}", width, height));
    }
}

// The lock's message, "The key turns.", shown below the mission's panel, stays up when the bag is opened over it, and
// opened again. The bag's blur hides the panel and the HUD's buttons, which then hold no place for the message: over
// the bag, it goes below its slots, clear of its information and its actions too, rather than over the slots' top row.
TEST_F(OperationHud, AMessageOverTheOpenBagGoesBelowItsSlots) {
    ASSERT_TRUE(bot->waitForPlay());
    ASSERT_TRUE(bot->hearTheBriefing());
    const auto inventory = bot->hero->get<inventoryManager>();
    const Ref<SceneObject> message = inventory->usedObjectMessage;
    inventory->showObjectMessage("The key turns.\nThe vault door swings open.", 10, message);
    step(2);
    for (const char* opening : {"first", "again"}) {
        SCOPED_TRACE(opening);
        bot->press("I");
        stepSeconds(1);
        ASSERT_TRUE(inventory->inventoryOpened);
        ASSERT_TRUE(message->isActive());
        const Rect shown = message->get<Widget>()->screenRect();
        for (const char* part : {"Slots", "Information", "Actions"})
            EXPECT_FALSE(shown.overlaps(rectOf(std::string("Canvas/Inventory/Panel/") + part))) << part;
        EXPECT_LE(shown.max().y, rectOf("Canvas/Inventory/Panel/Slots").y + 1) << "just below the slots";
        picture(std::string("message_over_the_bag_") + opening);
        bot->press("I");
        stepSeconds(0.5f);
    }
}

// Two guards side by side, far ahead, show their bars one above the other, and a guard at the left of the view shows
// his bar beside or below the minimap rather than over it.
TEST_F(OperationHud, HealthBarsKeepApartAndOffTheMinimap) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    const auto bars = managers()->get<playerHealthBarManagementSystem>();
    const Ref<SceneObject> yardGuard = at("Guards/Yard Guard/Character"), laneGuard = at("Guards/Lane Guard/Character");
    const auto barOf = [&](Ref<SceneObject> owner) {
        return bars->healthSliderInfoList.find([&](const auto& bar) { return bar->sliderOwner == owner; });
    };
    const auto shown = [&](Ref<SceneObject> owner) { return barOf(owner)->sliderSceneObject->isActive(); };
    const auto rectOfBar = [&](Ref<SceneObject> owner) { return barOf(owner)->sliderRectTransform->screenRect(); };

    // The yard guard, whose bar comes first, a little farther and to the right, so that the two bars would lie mostly
    // over each other; short of the car that stands farther along, and right of the step's marker straight ahead,
    // which a bar gives way to as well.
    laneGuard->setPosition(bot->hero->pointToWorld({3, 0, 8}));
    yardGuard->setPosition(bot->hero->pointToWorld({3.5f, 0, 9.5f}));
    ASSERT_TRUE(stepUntil([&] { return shown(yardGuard) && shown(laneGuard); }, 1));
    EXPECT_FALSE(rectOfBar(yardGuard).overlaps(rectOfBar(laneGuard)));
    const Ref<Camera> camera = at("Players/Player 1/Camera Rig/Pivot/Node/Main Camera")->get<Camera>();
    // A bar that gives way moves by most of its height; one that stays is off by what the view moved since the last
    // step, as the player comes to a stop.
    const Vec3 overTheNearer = laneGuard->position() + barOf(laneGuard)->sliderOffset;
    const float barHeight = rectOfBar(laneGuard).height;
    EXPECT_LT(distance(rectOfBar(laneGuard).center(), camera->worldToScreen(overTheNearer).xy()), barHeight / 4)
        << "the nearer guard's bar stays over him, and the farther one's gives way";
    picture("bars_apart");

    const Rect minimap = rectOf("Canvas/Map/Minimap");
    laneGuard->setPosition(bot->hero->pointToWorld({0, 0, -30})); // out of the way, behind the player
    yardGuard->setPosition(intoTheView(minimap.center(), 15) - barOf(yardGuard)->sliderOffset);
    step(2);
    ASSERT_TRUE(shown(yardGuard));
    EXPECT_FALSE(rectOfBar(yardGuard).overlaps(minimap));
    picture("bar_by_the_minimap");
}

// A read note's message at the top keeps the guards' name bars off it, as the device prompt does: shown over a bar
// already standing there, and with a bar that comes where it stands.
TEST_F(OperationHud, HealthBarsKeepOffTheMessage) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    const auto bars = managers()->get<playerHealthBarManagementSystem>();
    const Ref<SceneObject> message = managers("Canvas/Devices/Message");
    managers("Canvas/Devices/Message/Text")->get<Text>()->setText("The code is 4 6 1 8.");
    message->setActive(true);
    step(2);
    const Rect shown = rectOf("Canvas/Devices/Message");
    message->setActive(false);
    step(2);
    for (const char* owner : {"Guards/Yard Guard/Character", "Guards/Lane Guard/Character"})
        for (const bool messageFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << owner << (messageFirst ? ", the message first" : ", the bar first"));
            const Ref<SceneObject> guard = at(owner);
            const auto bar =
                bars->healthSliderInfoList.find([&](const auto& each) { return each->sliderOwner == guard; });
            if (messageFirst) message->setActive(true);
            guard->setPosition(intoTheView(shown.center(), 15) - bar->sliderOffset);
            ASSERT_TRUE(stepUntil([&] { return bar->sliderSceneObject->isActive(); }, 1));
            if (!messageFirst) {
                step(2);
                ASSERT_TRUE(bar->sliderRectTransform->screenRect().overlaps(shown)) << "where the message will stand";
                message->setActive(true);
            }
            for (int frame = 0; frame < 10; ++frame) {
                step(1);
                EXPECT_FALSE(bar->sliderRectTransform->screenRect().overlaps(rectOf("Canvas/Devices/Message")))
                    << "at frame " << frame;
            }
            picture("bar_off_the_message");
            message->setActive(false);
            guard->setPosition(bot->hero->pointToWorld({0, 0, -30}));
            step(2);
        }
}

// A guard's bar does not show through a shut door: the vault's door, its leaf on the layer of moving parts, put
// between the player and a guard ahead of him, hides the bar, and moved away again shows it.
TEST_F(OperationHud, AHealthBarHidesBehindAShutDoor) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    const auto bars = managers()->get<playerHealthBarManagementSystem>();
    const Ref<SceneObject> guard = at("Guards/Lane Guard/Character"), door = at("Strongroom/Vault Door");
    const auto bar = bars->healthSliderInfoList.find([&](const auto& each) { return each->sliderOwner == guard; });
    const Vec3 doorsPlace = door->position();
    const Quat doorsTurn = door->rotation();
    guard->setPosition(bot->hero->pointToWorld({0, 0, 8}));
    ASSERT_TRUE(stepUntil([&] { return bar->sliderSceneObject->isActive(); }, 1)) << "in sight, ahead";

    door->setPosition(bot->hero->pointToWorld({0, 0, 4}));
    door->setRotation(bot->hero->rotation());
    step(2);
    EXPECT_FALSE(bar->sliderSceneObject->isActive()) << "behind the door";
    picture("bar_behind_the_door");

    door->setPosition(doorsPlace);
    door->setRotation(doorsTurn);
    EXPECT_TRUE(stepUntil([&] { return bar->sliderSceneObject->isActive(); }, 1)) << "in sight again";
}

// An open menu shows Esc at most once, on its own close button: the pause action then closes the menu, so the pause
// button, whose cap also said Esc beside the map's close button, goes while the menu is open. The log's close button
// shows the log's own key, which closes it as well.
TEST_F(OperationHud, AnOpenMenuShowsEscAtMostOnceAndThePauseButtonComesBackAfter) {
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<SceneObject> pauseButton = at("Players/Player 1/Managers/Menus/Pause Button");
    const auto escCaps = [&] {
        int caps = 0;
        for (const Ref<Shortcut>& shortcut : at("Players/Player 1/Managers")->getAllInChildren<Shortcut>())
            caps += shortcut->object->isActive() && shortcut->hint() == keyCaption(Key::Escape);
        return caps;
    };
    ASSERT_EQ(escCaps(), 1) << "the pause button's, while no menu is open";
    for (const auto& [key, menu, closeCaps] : {std::tuple{"O", "log", 0}, std::tuple{"F4", "map", 1}}) {
        bot->press(key);
        stepSeconds(1);
        EXPECT_FALSE(pauseButton->isActive()) << menu;
        EXPECT_EQ(escCaps(), closeCaps) << menu << "'s close button's";
        picture(std::string("esc_once_") + menu);
        bot->press("Escape");
        stepSeconds(0.5f);
        EXPECT_TRUE(pauseButton->isActive()) << "after the " << menu;
    }
}

// The open map covers the HUD's buttons, so that none shows or takes a click beside its window: the allies' button
// had stood under the window's corner, which is clear while the window grows.
TEST_F(OperationHud, TheOpenMapCoversEveryButtonOfTheHud) {
    ASSERT_TRUE(bot->waitForPlay());
    bot->press("F4");
    for (const float seconds : {0.25f, 1.5f}) { // growing, then grown
        stepSeconds(seconds);
        for (const char* button : hudButtons)
            EXPECT_FALSE(bot->tap(std::string("Players/Player 1/Managers/Canvas/Player HUD/") + button))
                << button << " after " << seconds << " s";
    }
}

// The allies' panel, opened before anyone follows, says that no ally does and offers no orders: by its button, which it
// leaves uncovered and which closes it again, or with the pad among the player's menus, by Back and then the bumpers.
// The pad does not walk to the button, whose ring took every A of the hero's jump; with the scout the panel lists him
// and his orders instead.
TEST_F(OperationHud, TheAlliesPanelSaysThatNoAllyFollowsAndItsButtonClosesIt) {
    ASSERT_TRUE(bot->waitForPlay());
    const std::string button = "Players/Player 1/Managers/Canvas/Player HUD/Allies Button";
    const Ref<SceneObject> panel = managers("Canvas/Allies"), none = managers("Canvas/Allies/No Allies");
    ASSERT_TRUE(bot->choose(button));
    step(20);
    ASSERT_TRUE(panel->isActive());
    EXPECT_TRUE(none->isActive());
    EXPECT_FALSE(rectOf("Canvas/Allies").overlaps(at(button)->get<Widget>()->screenRect()));
    EXPECT_EQ(rectOf("Canvas/Allies/Blur"), rectOf("Canvas/Allies")) << "the blur behind it fills it";
    picture("no_allies");
    ASSERT_TRUE(bot->choose(button)) << "uncovered";
    step(20);
    EXPECT_FALSE(panel->isActive());

    // Each press of the pad's A jumps, the first as the next: none leaves a ring on a button of the HUD to take it.
    playBy(InputDevice::pad);
    drive("pad axis 0 0"); // plugged in, its stick at rest
    stepSeconds(1);        // as a player takes up the pad
    const auto padPress = [&](PadButton pressed) {
        drive("pad button {} down", static_cast<int>(pressed));
        step(3);
        drive("pad button {} up", static_cast<int>(pressed));
    };
    for (int jump = 0; jump < 2; ++jump) {
        const float ground = bot->hero->position().y;
        padPress(PadButton::a);
        float highest = ground;
        for (int frame = 0; frame < 60; ++frame) {
            step(1);
            highest = std::max(highest, bot->hero->position().y);
        }
        EXPECT_GT(highest - ground, 0.5f) << "metres, at jump " << jump;
        EXPECT_FALSE(Selection::current()) << "no ring in play, at jump " << jump;
        EXPECT_FALSE(panel->isActive());
    }
    padPress(PadButton::back); // the player's first menu, the bag's
    step(20);
    for (int next = 0; next < 4 && !panel->isActive(); ++next) {
        padPress(PadButton::rightBumper);
        step(20);
    }
    ASSERT_TRUE(panel->isActive()) << "among the player's menus";
    EXPECT_TRUE(none->isActive());
    EXPECT_FALSE(managers("Canvas/Allies/Orders/Wait")->isActive()) << "no orders to give with no ally";
    padPress(PadButton::back);
    step(20);
    EXPECT_FALSE(panel->isActive());

    playBy(InputDevice::keyboardAndMouse);
    bot->hero->get<friendListManager>()->addFriend(at("Strongroom/Scout/Character"));
    ASSERT_TRUE(bot->choose(button));
    step(20);
    EXPECT_FALSE(none->isActive()) << "the scout's row says it all";
    EXPECT_TRUE(bot->choose(panel->path() + "/Orders/Wait")) << "the orders to all are his";
    picture("allies");
    ASSERT_TRUE(bot->choose(button));
    step(20);
    EXPECT_FALSE(panel->isActive());
}

// The bag's menu is the first of the player's. From it the pad's bumpers go round every menu that the player has from
// the fragments before the bag's, each way: the map's and the mission log's as well as the allies'. The bag's list
// once took their places.
TEST_F(OperationHud, ThePadsBumpersGoFromTheBagToEveryOtherMenuOfThePlayer) {
    ASSERT_TRUE(bot->waitForPlay());
    playBy(InputDevice::pad);
    drive("pad axis 0 0"); // plugged in, its stick at rest
    stepSeconds(1);
    const auto pause = managers()->get<menuPause>();
    const auto padPress = [&](PadButton pressed) {
        drive("pad button {} down", static_cast<int>(pressed));
        step(3);
        drive("pad button {} up", static_cast<int>(pressed));
        step(20);
    };
    // The menu that its owner reports open; none, or two at once, is a fault.
    const auto openMenu = [&] {
        const std::vector<std::string> open = openMenus(*pause);
        EXPECT_EQ(open.size(), 1);
        return open.empty() ? std::string() : open.front();
    };
    const std::set<std::string> elsewhere{"Objective Log System", "Friend List Manager", "Map System"};
    for (const PadButton bumper : {PadButton::rightBumper, PadButton::leftBumper}) {
        SCOPED_TRACE(bumper == PadButton::rightBumper ? "forward" : "backward");
        padPress(PadButton::back);
        ASSERT_EQ(openMenu(), "Inventory Manager") << "the bag first";
        std::set<std::string> reached;
        for (int next = 1; next < pause->playerMenuInfoList.size(); ++next) {
            padPress(bumper);
            reached.insert(openMenu());
        }
        for (const std::string& menu : elsewhere) EXPECT_TRUE(reached.contains(menu)) << menu;
        padPress(bumper);
        EXPECT_EQ(openMenu(), "Inventory Manager") << "round again";
        padPress(PadButton::back);
        EXPECT_FALSE(pause->playerMenuActive) << "closed";
    }
}

} // namespace
} // namespace game
