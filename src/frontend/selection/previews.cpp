/*
 * Animates a previewed fighter with two components that do not call each other. One tests for
 * ground in the physics step and sets off the landing; the other, once told to run, moves the
 * object toward a target frame by frame. They meet only in the object's position and in the
 * animator below it.
 */
#include "frontend/selection/characer_selection_env.h"

#include "common/references.h"
#include "level/units/effects.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"

namespace game {

COMPONENT(characer_selection_env, FIELDS(characters), METHODS(make_charater_on, make_allcharater_off));

/// Lands a previewed fighter when it meets the stand.
class character_selection_player_anim : public Component {
public:
    bool isGrounded = false;
    Ref<SceneObject> DustEffectLand;
    Ref<CapsuleCollider> capsule;
    Ref<Animator> animator;
    Asset<SoundClip> land_sound;
    LayerMask CollisionLayer;
    Ref<SoundSource> AS;

    void onStart() override {
        fillFrom(object, capsule);
        // An animator set in the scene wins; otherwise the model below this object supplies it.
        if (!animator) animator = object->getInChildren<Animator>();
        AS = object->get<SoundSource>();
    }

    void onStep() override {
        constexpr float reachBelowFeet = 0.1f, dustHeight = 0.13f;
        const Vec3 feet = object->position();
        const float radius = capsule->radius();
        // The lower sphere's centre lies `radius - 0.1` above the feet, so the capsule reaches 0.1
        // below them: with radius 0.3 the centre is at 0.2 and the bottom at -0.1.
        isGrounded = Physics::checkCapsule(feet + capsule->center(), feet + Vec3::up * (radius - reachBelowFeet),
                                           radius, CollisionLayer);
        // The animator's "land" flag is the memory that keeps dust and sound to one showing per
        // landing. `isGrounded` is still updated at each step.
        if (!isGrounded || animator->getBool("land")) return;
        animator->setBool("land", true);
        showEffect(DustEffectLand, feet + Vec3::up * dustHeight);
        AS->playOnce(land_sound);
    }
};

COMPONENT(character_selection_player_anim, FIELDS(DustEffectLand, capsule, animator, land_sound, CollisionLayer),
          STATE(isGrounded, AS));

/// Runs a previewed fighter off the stand.
class character_selection_player_movement : public Component {
public:
    Ref<SceneObject> target;
    int counter = 0;
    float speed = 5; ///< Metres a second.
    bool next_or_pre = false;
    bool is_running = false;

    void run_away_next() { runAway(true); }
    void run_away_previous() { runAway(false); }

    // Without this, a fighter hidden in mid-run would go on running when shown again.
    void onEnable() override { is_running = false; }

    void onFrame() override {
        constexpr int framesPerTest = 5;
        constexpr float arrival = 0.2f;
        if (!is_running) return;
        // Scaling by frame time keeps the pace independent of frame rate: 5 metres a second over
        // 0.02 s is a step of 0.1.
        object->setPose(moveToward(object->position(), target->position(), speed * Clock::frameTime()), Quat::identity);
        // `counter` carries on from run to run, so arrival may be noticed up to four frames late.
        if (++counter % framesPerTest == 0 && distance(object->position(), target->position()) < arrival)
            is_running = false;
    }

private:
    void runAway(bool next) {
        next_or_pre = next;
        object->setRotation(Quat::identity);
        object->getInChildren<Animator>()->setBool("run", true);
        is_running = true;
    }
};

COMPONENT(character_selection_player_movement, FIELDS(target, speed), STATE(counter, next_or_pre, is_running),
          METHODS(run_away_next, run_away_previous));

} // namespace game
