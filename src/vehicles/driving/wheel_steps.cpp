#include "vehicles/driving/wheel_steps.h"

#include "common/pick_any.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/skids/skids_manager.h"

namespace game::wheeled {

void setAudioState(const Ref<SoundSource>& source, float distance, float volume, const Asset<SoundClip>& clip,
                   bool loop, bool play, bool stop) {
    source->minDistance = distance;
    source->volume = volume;
    source->clip = clip;
    source->loop = loop;
    source->spatialBlend = 1;
    if (play) source->play();
    if (stop) source->stop();
}

void followEngine(SoundSource& engine, float throttle, float rpm, float minRPM, float maxRPM, float seconds) {
    engine.volume = lerp(engine.volume, clamp(throttle, 0.35f, 0.85f), 5 * seconds);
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

void showBoostParticles(const List<Ref<ParticleEmitter>>& particles, bool boosting) {
    for (const Ref<ParticleEmitter>& effect : particles) {
        if (!boosting) {
            effect->loop = false;
        } else if (!effect->isPlaying()) {
            effect->object->setActive(true);
            effect->play();
            effect->loop = true;
        }
    }
}

void playWhile(ParticleEmitter& effect, bool on) {
    if (!on)
        effect.stop();
    else if (!effect.isPlaying())
        effect.play();
}

float cameraSteering(Vec3& localLook, float throttleAxis) {
    if (localLook.z < 0) localLook.x = sign(localLook.x);
    const float steering = clamp(localLook.x, -1, 1);
    return throttleAxis < 0 ? -steering : steering;
}

bool slips(const WheelContact& contact) {
    return std::abs(contact.sidewaysSlip) > 0.25f || std::abs(contact.forwardSlip) > 0.5f;
}

int markSkid(const Ref<skidsManager>& marks, const WheelContact& contact, Vec3 velocity, int lastIndex) {
    if (!marks || !slips(contact) || velocity.length() <= 1) return -1;
    // Ahead of the contact by two steps' travel, so that the trail keeps up with the wheel as it is drawn.
    const float intensity = std::abs(contact.sidewaysSlip) * 0.5f + std::abs(contact.forwardSlip) / 2.5f;
    return marks->AddSkidMark(contact.point + velocity * (2 * Clock::stepTime()), contact.normal, intensity, lastIndex);
}

float skidVolume(float volume, const WheelContact& driven, const WheelContact& steered, Vec3 velocity, float seconds) {
    const bool skidding = std::abs(driven.sidewaysSlip) > 0.25f || std::abs(steered.forwardSlip) > 0.5f ||
                          std::abs(driven.forwardSlip) > 0.5f;
    if (skidding && velocity.length() > 1)
        return std::abs(driven.sidewaysSlip) + (std::abs(driven.forwardSlip) + std::abs(steered.forwardSlip)) * 0.25f;
    return volume - seconds;
}

float placeWheelMesh(const WheelCollider& wheel, Transform& mesh, LayerMask layer, float scaleY, RayHit& hit) {
    const Transform& holder = *wheel.object;
    const Vec3 centre = holder.pointToWorld(wheel.center);
    hit = Physics::castRay(centre, -holder.up(), (wheel.suspensionTravel + wheel.radius) * scaleY, layer);
    if (hit) {
        mesh.setPosition(hit.point + holder.up() * (wheel.radius * scaleY));
        return -(hit.distance - wheel.radius);
    }
    mesh.setPosition(centre - holder.up() * (wheel.suspensionTravel * scaleY));
    return -wheel.suspensionTravel;
}

Quat wheelMeshRotation(const WheelCollider& wheel, float spin, float steer) {
    const Quat turned = wheel.object->rotation();
    return turned * Quat::euler(spin, steer, turned.z);
}

bool isHardKnock(const Contact& contact, float speedLimit) {
    return !contact.points.empty() && contact.object->tag() != "Player" &&
           contact.relativeVelocity.length() > speedLimit;
}

void playCrash(SoundSource& source, const List<Asset<SoundClip>>& clips) {
    if (!clips.empty()) source.playOnce(pickAny(clips), 1);
}

} // namespace game::wheeled
