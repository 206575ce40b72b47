/*
 * Whatever enters the trigger is destroyed, and a player or an enemy also restarts the level if
 * its flag is set. The restart runs on the box, so it survives the fallen object.
 */
#include "level/items/kill_box.h"

#include "level/screens/ui_manager.h"
#include "platform/physics/collider.h"

namespace game {

COMPONENT(KillBox, FIELDS(RestartOnPlayerKill, RestartOnEnemyKill));

void KillBox::onTriggerEnter(Ref<Collider> other) {
    const Ref<SceneObject> fallen = other->object;
    if ((RestartOnPlayerKill && fallen->hasTag("Player")) || (RestartOnEnemyKill && fallen->hasTag("Enemy")))
        startSequence(restartLevel());
    destroy(fallen);
}

Sequence KillBox::restartLevel() {
    constexpr float fadeSeconds = 0.7f;
    if (const auto screens = findComponent<UIManager>()) {
        screens->UI_fader->Fade(UIFader::FADE::FadeOut, fadeSeconds, 0);
        // The load waits for the fade to finish; without a UIManager it happens at once.
        co_await seconds(fadeSeconds);
    }
    Scenes::load(Scenes::currentName());
}

} // namespace game
