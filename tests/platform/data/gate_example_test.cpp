// The gate of docs/architecture.md, as the page writes it: if this stops compiling or behaving, so does the page.

#include "game.h"
#include "platform/data/listing.h"
#include "platform/scene/sequence.h"
#include "support/play_test.h"

#include <gmock/gmock.h>

namespace game {

/// Swings a gate open when used, and closes it again after a while.
class timedGate : public Component {
public:
    float openSeconds = 3;
    Ref<Transform> leaf;
    EventList onOpened;

    void activateDevice();

    struct Hinge {
        float speed = 90; // degrees/s
        float angle = 0;  // degrees
    };
    Hinge hinge;
    bool isOpen = false;
    int scratch = 0;

private:
    Sequence openThenClose();
    Sequence turnTo(Quat target);

    SequenceHandle swing;
};

// The unit and range given for openSeconds are what the message about 61 s quotes, and being
// listed as state is what makes a file's isOpen an error.
COMPONENT(timedGate, FIELDS(leaf, onOpened, (openSeconds, "s", 0, 60)), STATE(isOpen), CODE_ONLY(scratch),
          METHODS(activateDevice));
// Gives members of the nested record flat names of their own, so a file writes swingSpeed and
// reaches hinge.speed.
CONCERN(timedGate, ALIAS(swingSpeed, hinge.speed, "degrees/s", 0), STATE_ALIAS(swingAngle, hinge.angle, "degrees"));

// Goes through the one handle, so using the gate again in mid-swing replaces the running sequence
// instead of adding a second one that turns the same leaf.
void timedGate::activateDevice() { restart(swing, openThenClose()); }

Sequence timedGate::openThenClose() {
    co_await turnTo(Quat::euler(0, 90, 0));
    // Called only once the leaf has finished turning, so whoever listens can count on an open
    // gate.
    onOpened();
    co_await seconds(openSeconds);
    co_await turnTo(Quat::identity);
}

Sequence timedGate::turnTo(Quat target) {
    // Read when the turn begins, so a gate that was interrupted goes on from where its leaf
    // stands.
    const Quat from = leaf->localRotation();
    // The lambda may hold references to `from` and `target` because both live in the coroutine's
    // frame until the wait is over.
    co_await ease(2, [&](float t) { leaf->setLocalRotation(slerp(from, target, t)); });
}

} // namespace game

namespace platform {
namespace {

using GateExample = PlayTest;

TEST_F(GateExample, TheGateOfTheArchitecturePageLoadsSwingsAndRefusesItsState) {
    using namespace testing;
    EXPECT_THAT([&] { make(R"({"components": {"timedGate": {"isOpen": true}}})"); },
                ThrowsMessage<ContentError>(HasSubstr("timedGate.isOpen: this is state")));
    EXPECT_THAT([&] { make(R"({"components": {"timedGate": {"openSeconds": 61}}})"); },
                ThrowsMessage<ContentError>(HasSubstr("61 s is out of its range, 0 to 60 s")));

    // The lamp starts inactive, so its becoming active shows that onOpened has run.
    openObjects(R"([{"name": "Lamp", "active": false},
                    {"name": "Gate", "children": [{"name": "Leaf"}], "components": {"timedGate": {
                        "leaf": "Leaf", "openSeconds": 1, "swingSpeed": 45,
                        "onOpened": [["/Lamp", "setActive", true]]}}}])");
    const auto gate = at("Gate")->get<game::timedGate>();
    EXPECT_EQ(gate->hinge.speed, 45);
    drive("call Gate timedGate activateDevice");
    ASSERT_TRUE(stepUntil([&] { return at("Lamp")->isActiveSelf(); }));
    EXPECT_NEAR(gate->leaf->localEulerAngles().y, 90, 0.5);
    // Has to cover the one second of openSeconds and the turn back.
    stepSeconds(2);
    EXPECT_NEAR(gate->leaf->localEulerAngles().y, 0, 0.5) << "closed again after openSeconds";
}

} // namespace
} // namespace platform
