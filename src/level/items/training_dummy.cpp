/*
 * A hit starts the animation, sound and particles at once but only stores the push, which the next
 * onStep turns into velocity.
 */
#include "level/items/training_dummy.h"

#include "level/audio/global_audio_player.h"
#include "platform/physics/rigid_body.h"

namespace game {

COMPONENT(TrainingDummy, FIELDS(HitSound, Particles, animator, addForce), METHODS(Hit));

void TrainingDummy::Hit(Shared<DamageObject> attack) {
    if (!animator) return;
    animator->setTrigger("Hit");
    GlobalAudioPlayer::PlaySFXAtPosition(HitSound, object->position());
    addForce = Vec3::left * sign(attack->inflictor->position().x - object->position().x) * attack->knockBackForce;
    for (const Ref<ParticleEmitter> emitter : Particles)
        emitter->play();
}

void TrainingDummy::onStep() {
    // Clearing the push as it is used keeps one blow from resetting the velocity on later steps.
    if (addForce != Vec3::zero) object->get<RigidBody>()->setVelocity(std::exchange(addForce, Vec3::zero));
}

} // namespace game
