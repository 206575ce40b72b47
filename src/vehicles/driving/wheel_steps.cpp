/*
 * Turns wheel contacts, throttle and engine rate into sound, skid marks, effects and mesh
 * placement. `trackSlips` reads a wheel's contact, stores its slips and passes the contact back in
 * the form that `skidVolume` takes. What must last between calls, the trail's last mark and the
 * mesh's spin, lives in the `wheeledWheel`, not here.
 */
#include "vehicles/driving/wheel_steps.h"

#include "common/pick_any.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/skids/skids_manager.h"

namespace game::wheeled {

void followEngine(SoundSource& engine, float throttle, float rpm, float minRPM, float maxRPM, float seconds) {
    // Each call closes a share of the gap, a tenth at 0.02 s. Coasting and reversing still hum at
    // 0.35.
    engine.volume = lerp(engine.volume, clamp(throttle, 0.35f, 0.85f), 5 * seconds);
    // With limits of 1000 and 6000, a rate of 1000 gives about 0.05 and 6000 about 0.76, so the
    // pitch aims at 1.05 to 1.76.
    const float revs = (rpm - minRPM / 1.5f) / (maxRPM + minRPM);
    engine.pitch = lerp(engine.pitch, lerp(1.0f, 2.0f, revs), 5 * seconds);
}

List<Ref<ParticleEmitter>> collectBoostParticles(const Ref<SceneObject>& holder) {
    List<Ref<ParticleEmitter>> found;
    if (!holder) return found;
    found = holder->getAllInChildren<ParticleEmitter>();
    for (const Ref<ParticleEmitter>& effect : found)
        effect->object->setActive(false);
    return found;
}

void playWhile(ParticleEmitter& effect, bool on) {
    if (!on)
        effect.stop();
    else if (!effect.isPlaying())
        effect.play();
}

float cameraSteering(Vec3& localLook, float throttleAxis) {
    // Looking nearly straight back leaves x close to 0, which would barely steer. A look of x 0.3,
    // z -0.95 becomes 1, or -1 in reverse.
    if (localLook.z < 0) localLook.x = sign(localLook.x);
    const float steering = clamp(localLook.x, -1, 1);
    return throttleAxis < 0 ? -steering : steering;
}

bool slips(const WheelContact& contact) {
    return std::abs(contact.sidewaysSlip) > 0.25f || std::abs(contact.forwardSlip) > 0.5f;
}

namespace {

int markSkid(const Ref<skidsManager>& marks, const WheelContact& contact, Vec3 velocity, int lastIndex) {
    // The -1 goes back into `lastSkidmark`, so the next mark starts a new trail instead of joining
    // the old one.
    if (!marks || !slips(contact) || velocity.length() <= 1) return -1;
    // Ahead of the contact by two steps' travel, so that the trail keeps up with the wheel as it is drawn.
    const float intensity = std::abs(contact.sidewaysSlip) * 0.5f + std::abs(contact.forwardSlip) / 2.5f;
    // At 20 m/s and a 0.02 s step, the mark lies 0.8 m ahead.
    return marks->AddSkidMark(contact.point + velocity * (2 * Clock::stepTime()), contact.normal, intensity, lastIndex);
}

} // namespace

const WheelContact& trackSlips(wheeledWheel& wheel, const Ref<skidsManager>& marks, Vec3 velocity) {
    const WheelContact& contact = wheel.wheelCollider->contact();
    wheel.wheelSlipAmountSideways = std::abs(contact.sidewaysSlip);
    wheel.wheelSlipAmountForward = std::abs(contact.forwardSlip);
    wheel.lastSkidmark = markSkid(marks, contact, velocity, wheel.lastSkidmark);
    if (wheel.wheelParticleSystem) playWhile(*wheel.wheelParticleSystem, slips(contact));
    return contact;
}

// A wheel without an effect of its own has nothing to stop.
void stopSlipEffect(const wheeledWheel& wheel) {
    if (wheel.wheelParticleSystem) wheel.wheelParticleSystem->stop();
}

float skidVolume(float volume, const WheelContact& driven, const WheelContact& steered, Vec3 velocity, float seconds) {
    // The steered wheel's sideways slip is left out, so cornering on it alone makes no skid sound.
    // Driven slips of 0.4 sideways and 0.2 forward with 0.2 steered give 0.5.
    const bool skidding = std::abs(driven.sidewaysSlip) > 0.25f || std::abs(steered.forwardSlip) > 0.5f ||
                          std::abs(driven.forwardSlip) > 0.5f;
    if (skidding && velocity.length() > 1)
        return std::abs(driven.sidewaysSlip) + (std::abs(driven.forwardSlip) + std::abs(steered.forwardSlip)) * 0.25f;
    return volume - seconds;
}

void rollWheelMesh(wheeledWheel& wheel, LayerMask layer, float scaleY, RayHit& hit) {
    const WheelCollider& collider = *wheel.wheelCollider;
    const Transform& holder = *collider.object;
    Transform& mesh = *wheel.wheelMesh;
    const Vec3 centre = holder.pointToWorld(collider.center);
    // The ray reaches as far as the tyre's lowest point at full travel. At scale 1, radius 0.4 and
    // travel 0.2, it is 0.6 long; ground at 0.5 puts the mesh 0.1 below the centre and the spring
    // at -0.1.
    hit = Physics::castRay(centre, -holder.up(), (collider.suspensionTravel + collider.radius) * scaleY, layer);
    if (hit) {
        mesh.setPosition(hit.point + holder.up() * (collider.radius * scaleY));
        wheel.suspensionSpringPos = -(hit.distance - collider.radius);
    } else {
        mesh.setPosition(centre - holder.up() * (collider.suspensionTravel * scaleY));
        wheel.suspensionSpringPos = -collider.suspensionTravel;
    }
    wheel.rotationValue += collider.turnsPerMinute() * 6 * Clock::frameTime(); // Turns a minute into degrees.
}

Quat wheelMeshRotation(const WheelCollider& wheel, float spin, float steer) {
    const Quat turned = wheel.object->rotation();
    return turned * Quat::euler(spin, steer, turned.z);
}

void playCrash(SoundSource& source, const List<Asset<SoundClip>>& clips) {
    // The check keeps `pickAny` from having to choose among no clips.
    if (!clips.empty()) source.playOnce(pickAny(clips), 1);
}

} // namespace game::wheeled
