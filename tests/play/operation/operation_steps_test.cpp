#include "operation_play.h"

#include <map>

#include "foundation/devices/using_devices_system.h"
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

} // namespace
} // namespace game
