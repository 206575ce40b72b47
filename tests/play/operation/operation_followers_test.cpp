#include "operation_play.h"

#include "foundation/devices/using_devices_system.h"
#include "platform/ui/widget.h"

namespace game {
namespace {

/// What of the operation's HUD follows the world, against the rest of the HUD and against each other.
class OperationFollowers : public Operation {
protected:
    static Ref<SceneObject> managers(const std::string& path) { return at("Players/Player 1/Managers/" + path); }
    static Rect rectOf(const std::string& path) { return managers(path)->get<Widget>()->screenRect(); }
    /// The gap between two rectangles that do not overlap, in pixels: across or up and down, whichever is wider.
    static float gapBetween(const Rect& a, const Rect& b) {
        const float across = std::max(b.x - a.max().x, a.x - b.max().x);
        const float upOrDown = std::max(b.y - a.max().y, a.y - b.max().y);
        return std::max(across, upOrDown);
    }
};

// The handler's prompt, put beside the Allies button as the player walks up to him from the start, stood flush against
// it: it keeps from the HUD's buttons the room that they keep from each other.
TEST_F(OperationFollowers, TheHandlersPromptKeepsRoomFromTheAlliesButton) {
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<SceneObject> handler = at("Briefing/Handler");
    const auto user = bot->hero->get<usingDevicesSystem>();
    ASSERT_TRUE(bot->walkUntil(handler->position(), [&] { return user->objectToUse == handler; }, 20));
    stepSeconds(1);
    ASSERT_TRUE(user->getCurrentIconButtonState()) << "the prompt shows";
    const float room = rectOf("Canvas/Player HUD/Bag").x - rectOf("Canvas/Player HUD/Log Button").max().x;
    ASSERT_GT(room, 0);
    const Rect shown = rectOf("Canvas/Devices/Use Icon");
    for (const char* button : {"Allies Button", "Bag", "Log Button", "Map Button"}) {
        const Rect face = rectOf(std::string("Canvas/Player HUD/") + button);
        EXPECT_FALSE(shown.overlaps(face)) << button;
        EXPECT_GE(gapBetween(shown, face), room - 0.5f) << button;
    }
    EXPECT_GE(gapBetween(shown, rectOf("Canvas/Map/Minimap")), room - 0.5f);
    picture("handlers_prompt");
}

} // namespace
} // namespace game
