#pragma once

#include "game.h"
#include "level/units/damage_object.h"
#include "platform/animation/animator.h"
#include "platform/render/particle_emitter.h"

namespace game {

/// Rocks and slides away when struck.
class TrainingDummy : public Component, public IDamagable<DamageObject> {
public:
    std::string HitSound;
    List<Ref<ParticleEmitter>> Particles;
    Ref<Animator> animator;
    Vec3 addForce; ///< The velocity for the next step.

    void Hit(Shared<DamageObject> attack) override;

    void onStart() override { animator = object->get<Animator>(); }
    void onStep() override;
};

} // namespace game
