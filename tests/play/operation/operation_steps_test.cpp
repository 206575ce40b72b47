#include "operation_play.h"
#include "../../platform/storage/full_disk.h"

#include <map>

#include "devices/terminals/access_terminal.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/scene/game_manager.h"
#include "inventory/stations/save_game_system.h"
#include "platform/ui/widget.h"

namespace game {
namespace {

/// The devices that are the night shift's steps, as a new player walks up to them and uses them.
class OperationSteps : public Operation {
protected:
    Ref<usingDevicesSystem> user() const { return bot->hero->get<usingDevicesSystem>(); }
    static Rect rectOf(const std::string& path) {
        return at("Players/Player 1/Managers/" + path)->get<Widget>()->screenRect();
    }
    /// The aiming reticle that shows: the drawn pistol's, or the rope's mark without it.
    static Rect reticle() {
        const Ref<SceneObject> pistols = at("Players/Player 1/Managers/Canvas/Weapons/Reticle");
        return pistols->isActive() ? rectOf("Canvas/Weapons/Reticle") : rectOf("Canvas/Rope Reticle");
    }
};

// Where the player stands to use a step's device, the step's marker has gone, and the console's prompt, which stood at
// his camera's height, leaves the reticle clear: each is seen at the last frame of the walk up to it that it was
// offered in.
TEST_F(OperationSteps, WhereAStepsDeviceIsUsedItsMarkerHasGoneAndItsPromptLeavesTheReticle) {
    struct Seen {
        bool marked = false;
        bool promptOnReticle = false;
    };
    const std::set<std::string> steps{"Note", "Keypad", "Chest", "Save Station"};
    std::map<std::string, Seen> lastSeen; // by the device's name
    bot->watch([&] {
        const Ref<SceneObject> offered = user()->objectToUse;
        if (!offered) return;
        const std::string name = offered->name();
        if (!steps.contains(name)) return;
        const Ref<SceneObject> prompt = at("Players/Player 1/Managers/Canvas/Devices/Use Icon");
        lastSeen[name] = {.marked = marked().contains(name),
                          .promptOnReticle = prompt->isActive() && rectOf("Canvas/Devices/Use Icon").overlaps(reticle())};
    });
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    bot->watch(nullptr);

    for (const std::string& device : steps) {
        ASSERT_TRUE(lastSeen.contains(device)) << device << " was offered on the way to it";
        EXPECT_FALSE(lastSeen[device].marked) << device << "'s marker, beside its prompt and the reticle";
        if (device == "Save Station") {
            EXPECT_FALSE(lastSeen[device].promptOnReticle) << "the console's prompt";
        }
    }
}

// Right before the note's stand, where a player who walked up to read it stops, its prompt leaves the reticle clear:
// at his camera's height it took the reticle in.
TEST_F(OperationSteps, RightBeforeTheNoteItsPromptLeavesTheReticleClear) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_TRUE(bot->walkTo({-14, 0, -12}, 1.5f)) << "by the quiet west side";
    const Ref<SceneObject> note = at("Yard/Note");
    ASSERT_TRUE(bot->walkTo(note->pointToWorld({0, 0, 1.2f}), 0.5f)) << "in front of it";
    ASSERT_TRUE(bot->walkTo(note->position(), 0.6f));
    stepSeconds(1);
    ASSERT_EQ(user()->objectToUse, note);
    ASSERT_TRUE(at("Players/Player 1/Managers/Canvas/Devices/Use Icon")->isActive());
    EXPECT_FALSE(rectOf("Canvas/Devices/Use Icon").overlaps(reticle()));
    picture("note_prompt");
}

// The chest lays the vault's key out in its tray, and the key is offered where the player stood to open the chest,
// also at the edge of the chest's reach: a player who edged up to it and opened it there was offered nothing more.
TEST_F(OperationSteps, TheKeyIsOfferedWhereverTheChestWasOpened) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_TRUE(bot->useDevice("Strongroom/Keypad", 0.8f));
    bot->typeCode("Strongroom/Keypad", at("Strongroom/Keypad")->get<accessTerminal>()->code);
    stepSeconds(2); // the door opens as the player comes near
    ASSERT_TRUE(bot->walkTo(at("Strongroom")->pointToWorld({0, 0, -8}), 0.6f));
    const Vec3 inside = at("Strongroom")->pointToWorld({0, 0, -4});
    ASSERT_TRUE(bot->walkTo(inside, 0.8f)) << "through the front door";
    const Ref<SceneObject> chest = at("Strongroom/Chest");
    const auto offered = [&] { return user()->objectToUse == chest; };
    ASSERT_TRUE(bot->walkUntil(chest->position(), offered, 10));
    // Out of its reach toward the door, then back a short step at a time, the view still to the door.
    ASSERT_TRUE(bot->walkUntil(inside, [&] { return !offered(); }, 5));
    stepSeconds(1);
    for (int edge = 0; edge < 60 && !offered(); ++edge) {
        driveLine("key S down");
        step(4);
        driveLine("key S up");
        stepSeconds(0.3f);
    }
    ASSERT_TRUE(offered()) << "at the edge of its reach";
    const Vec3 standing = bot->hero->position();
    bot->use();
    stepSeconds(1.5f);
    EXPECT_LT(distance(bot->hero->position(), standing), 0.05f) << "he stood still";
    const auto laidOut = at("Strongroom/Chest/Content")->children();
    ASSERT_EQ(laidOut.size(), 1) << "the key";
    EXPECT_EQ(user()->objectToUse, laidOut[0]->find("Take"))
        << "from " << distance(standing.withY(0), chest->position().withY(0)) << " m";
    picture("chest_from_its_edge");
}

// The last step asks for a save at the console: opening it, pressing SAVE with no slot chosen, or a SAVE that a full
// disk refuses, saves nothing and must not start the getaway. It was met as the console opened, and a player who left it unsaved had nothing to
// continue.
TEST_F(OperationSteps, TheConsolesStepIsMetByASaveAndNotByOpeningIt) {
    ASSERT_TRUE(bot->waitForPlay());
    press("Space"); // the opening card
    drive("call /Mission objectiveEventSystem startObjective");
    for (const char* done : {"Inside", "Code", "Key", "Vault"})
        drive("call /Mission objectiveEventSystem addSubObjectiveComplete \"{}\"", done);
    const Ref<SceneObject> station = at("Strongroom/Save Station");
    const Vec3 spot = station->find("Spot")->position();
    drive("call \"{}\" SceneObject setPosition [{}, {}, {}]", bot->hero->path(), spot.x, spot.y, spot.z);
    stepSeconds(0.5f);
    const auto getaway = missionAt("Getaway");
    const auto saved = [&] { return Files::exists(findComponent<gameManager>()->saveStatePath()); };

    ASSERT_TRUE(bot->useDevice(station->path(), 1.6f));
    ASSERT_TRUE(station->get<saveGameSystem>()->usingSaveStation);
    EXPECT_EQ(stepsDone(), stepNumber("Vault")) << "opened";
    press("S");
    step(10);
    EXPECT_FALSE(saved());
    EXPECT_EQ(stepsDone(), stepNumber("Vault")) << "SAVE with no slot chosen";
    EXPECT_FALSE(getaway->objectiveInProcess);

    const std::string menu = station->path() + "/Save Canvas/Save Menu/";
    const auto pressSave = [&] {
        ASSERT_TRUE(bot->choose(menu + "Slots/Window/Content/Save Slot"));
        step(2);
        ASSERT_TRUE(bot->choose(menu + "Actions/Save"));
        step(2);
    };
    {
        const FullDisk disk(200); // too little for the list of saves
        pressSave();
    }
    EXPECT_FALSE(saved());
    EXPECT_EQ(stepsDone(), stepNumber("Vault")) << "a save that could not be written";
    EXPECT_FALSE(getaway->objectiveInProcess);

    pressSave();
    EXPECT_TRUE(saved());
    EXPECT_TRUE(bot->mission->objectiveComplete);
    EXPECT_TRUE(getaway->objectiveInProcess);
}

} // namespace
} // namespace game
