/*
 * Carries out the instant power kill in two stages. The spawner clones its fire template at a
 * place chosen by the template's form, and from there the clone runs on its own: it burns for its
 * duration, strikes the enemies and removes itself.
 */
#include "game.h"

#include "level/units/health_system.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"

namespace game {

/// A fire that burns for a while, and kills every enemy on the field as it goes out.
class TimedFire : public Component {
public:
    enum class Form { burst, flame, projectile };

    Form form = Form::burst;
    float duration = 1; ///< Seconds.
    float stopTime = 1; ///< Seconds that it takes to die down.

    void onStart() override { callAfter(duration, &TimedFire::goOut); }

private:
    void goOut() {
        constexpr int deadlyDamage = 600000;
        constexpr float lingerSeconds = 2;
        for (Ref<ParticleEmitter> flames : object->getAllInChildren<ParticleEmitter>())
            flames->stop();
        // The enemies are looked up as the fire goes out, so one that appears while it burns is
        // hit too. Distance from the fire plays no part.
        for (Ref<SceneObject> enemy : findAllWithTag("Enemy"))
            enemy->get<HealthSystem>()->SubstractHealth(deadlyDamage);
        // The emitters have only been stopped, and particles already in the air need time to fade.
        // With a `stopTime` of 1 the object stays for 3 seconds.
        destroy(object, stopTime + lingerSeconds);
    }
};
COMPONENT(TimedFire, FIELDS(form, (duration, "s", 0), (stopTime, "s", 0)));
ENUM(TimedFire::Form, burst, flame, projectile);

/// Lights the fire of the instant power kill.
class FireSpawner : public Component {
public:
    Ref<SceneObject> Fire_Template;

    void StartCurrent() {
        constexpr float reach = 5;
        const Vec3 here = object->position();
        switch (Fire_Template->get<TimedFire>()->form) {
        case TimedFire::Form::flame:
            // Dropping the height keeps the flame level with the spawner. It also shortens the
            // step when the spawner is tilted: at 60 degrees up or down, 2.5 units remain of the
            // 5.
            clone(Fire_Template, here + object->forward().withY(0) * reach, object->rotation());
            break;
        case TimedFire::Form::projectile:
            clone(Fire_Template, here + object->forward() + object->right() + object->up(), object->rotation());
            break;
        case TimedFire::Form::burst:
            const Ref<SceneObject> fighter = findWithTag("Player");
            // The offset follows the world's axis, not the fighter's facing, so turning round does
            // not move the fire to the other side. Without a fighter it burns at the main camera.
            const Vec3 position =
                fighter ? fighter->position() + Vec3::left * reach : Camera::main()->object->position();
            clone(Fire_Template, position, Fire_Template->rotation());
        }
    }
};
COMPONENT(FireSpawner, FIELDS(Fire_Template), METHODS(StartCurrent));

} // namespace game
