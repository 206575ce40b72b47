#include "game.h"

#include "level/enemies/enemy_ai.h"
#include "level/input/input_manager.h"

namespace game {

/// Gives the fighter a beat on arrival. The enemies stand where they came in, out of view, until the picture has
/// cleared and the player has let go of what the climb had them hold, or has struck out. Times are in seconds.
class ArrivalBeat : public Component {
public:
    float fade = 1;    ///< What the picture takes to clear.
    float longest = 3; ///< Then they come all the same.

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    bool controlHasPassed() const;
    void steer(Vec2 direction, bool) { steering = direction; }
    void act(const std::string&, BUTTONSTATE state) { acted |= state == BUTTONSTATE::PRESS; }

    float arrived = 0;
    bool waiting = false;
    bool acted = false;
    Vec2 steering;
};
COMPONENT(ArrivalBeat, FIELDS((fade, "s", 0), (longest, "s", 0)));

void ArrivalBeat::onEnable() {
    arrived = Clock::now();
    waiting = true;
    acted = false;
    steering = Vec2::zero;
    InputManager::onDirectionInputEvent().subscribe(this, &ArrivalBeat::steer);
    InputManager::onInputEvent().subscribe(this, &ArrivalBeat::act);
}

void ArrivalBeat::onDisable() {
    InputManager::onDirectionInputEvent().unsubscribe(this);
    InputManager::onInputEvent().unsubscribe(this);
}

void ArrivalBeat::onFrame() {
    if (!waiting) return;
    waiting = !controlHasPassed();
    // Those that come in meanwhile wait too.
    EnemyAI::switchAll(!waiting);
}

bool ArrivalBeat::controlHasPassed() const {
    const float since = Clock::now() - arrived;
    return since >= longest || (since >= fade && (steering == Vec2::zero || acted));
}

} // namespace game
