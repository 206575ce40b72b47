#include "operation_play.h"

#include "foundation/devices/using_devices_system.h"
#include "hud/keep_clear.h"
#include "hud/markers/player_screen_objectives_system.h"
#include "hud/player_health_bar_management_system.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace game {
namespace {

/// What of the operation's HUD follows the world, against the rest of the HUD and against each other.
class OperationFollowers : public Operation {
protected:
    static Ref<SceneObject> managers(const std::string& path) { return at("Players/Player 1/Managers/" + path); }
    static Rect rectOf(const std::string& path) { return managers(path)->get<Widget>()->screenRect(); }
    /// Where a screen point lies `metres` into the view.
    static Vec3 intoTheView(Vec2 screenPoint, float metres) {
        return Camera::main()->screenToRay(screenPoint).pointAt(metres);
    }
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
    const auto user = bot->hero->get<usingDevicesSystem>();
    ASSERT_TRUE(bot->walkUntilOffered("Briefing/Handler"));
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

// The gate's marker stood over a guard's name at the gate, "Guard" cut to "uard" behind it. A name keeps off the
// markers, as off the device prompt, and a marker stays over the place that it points out: a guard by the marker in
// the open, and one by a marker that the mission's panel has pushed aside, whose name keeps off where the marker ends.
TEST_F(OperationFollowers, AGuardsNameKeepsOffTheStepsMarker) {
    ASSERT_TRUE(bot->waitForPlay());
    ASSERT_TRUE(bot->hearTheBriefing());
    stepSeconds(1);
    const auto markers = at("Players/Player 1/Managers")->get<playerScreenObjectivesSystem>();
    ASSERT_EQ(markers->objectiveList.size(), 1) << "the gate's";
    const auto marker = markers->objectiveList[0];
    const Ref<SceneObject> gate = marker->mapObject;
    const auto bars = at("Players/Player 1/Managers")->get<playerHealthBarManagementSystem>();
    const Ref<SceneObject> guard = at("Guards/Lane Guard/Character");
    const auto bar = bars->healthSliderInfoList.find([&](const auto& each) { return each->sliderOwner == guard; });
    const Rect panel = rectOf("Canvas/Missions/Info");
    const Vec2 screen = managers("Canvas")->get<Widget>()->screenRect().size();
    const struct {
        const char* where;
        Vec2 marked; // where on the screen the marked place is put
        bool pushedAside;
    } cases[] = {{"in the open", {screen.x * 0.6f, screen.y * 0.6f}, false},
                 {"by the mission's panel", panel.center(), true}};
    for (const auto& at : cases) {
        SCOPED_TRACE(at.where);
        const Vec3 raised = gate->up() * marker->iconOffset;
        gate->setPosition(intoTheView(at.marked, 20) - raised);
        step(2);
        ASSERT_TRUE(marker->onScreenIcon->isActive());
        const Rect pin = marker->iconTransform->screenRect();
        guard->setPosition(intoTheView(pin.center(), 12) - bar->sliderOffset);
        ASSERT_TRUE(stepUntil([&] { return bar->sliderSceneObject->isActive(); }, 1));
        for (int frame = 0; frame < 10; ++frame) {
            step(1);
            const Rect name = bar->sliderRectTransform->screenRect();
            EXPECT_FALSE(name.overlaps(marker->iconTransform->screenRect())) << "at frame " << frame;
            EXPECT_FALSE(name.overlaps(panel)) << "at frame " << frame;
        }
        if (!at.pushedAside) {
            EXPECT_LT(distance(marker->iconTransform->screenRect().center(), pin.center()), 1)
                << "the marker stays over its place";
        }
        picture(fmt::format("name_off_the_marker_{}", at.pushedAside ? "by_the_panel" : "in_the_open"));
        guard->setPosition(bot->hero->pointToWorld({0, 0, -30})); // out of the way, behind the player
        step(2);
    }
}

} // namespace
} // namespace game
