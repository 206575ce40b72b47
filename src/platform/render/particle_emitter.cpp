/*
 * Emits particles, moves them and draws each as a card that faces the camera. `play` reaches
 * `begin`, which only arms the emitter; each late frame then emits what is due, moves and ages the
 * particles and drops the expired. `play`, `stop` and `clear` act on the emitters that
 * `getAllInChildren` finds, whereas `emit` and enabling concern this one alone. Positions and
 * velocities are kept in the world or local to the object, as `worldSpace` says.
 */
#include "platform/render/particle_emitter.h"

#include "platform/core.h"
#include "platform/render/facing_shapes.h"

namespace platform {

COMPONENT(ParticleEmitter, BASE(Renderer), ORDER(1000),
          FIELDS(playOnEnable, loop, (duration, "s", 0), (burst, "", 0), (rate, "/s", 0), (maxParticles, "", 0),
                 destroyWhenDone, (spread, "degrees", 0, 180), (innerSpread, "degrees", 0, 180), (radius, "m", 0),
                 worldSpace, (lifetime, "s", 0), (startSpeed, "m/s"), (startSize, "m", 0), (variety, "", 0, 1),
                 (gravity, "m/s/s"), (drag, "/s", 0), (spin, "degrees/s", 0), (stretch, "s", 0), startColor, endColor,
                 sizeOverLife, alphaOverLife),
          METHODS(play, stop, clear, emit));

namespace {

float factorAt(const Curve& curve, float life) { return curve.keys.empty() ? 1 : curve.evaluate(life); }

} // namespace

void ParticleEmitter::play() {
    for (Ref<ParticleEmitter> emitter : object->getAllInChildren<ParticleEmitter>())
        emitter->begin();
}

void ParticleEmitter::stop() {
    // Particles already out live on to their end; `clear` is what removes them.
    for (Ref<ParticleEmitter> emitter : object->getAllInChildren<ParticleEmitter>())
        emitter->emitting = false;
}

void ParticleEmitter::clear() {
    for (Ref<ParticleEmitter> emitter : object->getAllInChildren<ParticleEmitter>())
        emitter->particles.clear();
}

void ParticleEmitter::emit(int count) {
    // Whatever does not fit under maxParticles is dropped and not made up for later.
    for (; count > 0 && particleCount() < maxParticles; --count)
        particles.push_back(makeParticle());
}

void ParticleEmitter::onEnable() {
    Renderer::onEnable();
    if (playOnEnable) begin();
}

void ParticleEmitter::onDisable() {
    Renderer::onDisable();
    // Without this, `begin` would take the emitter for running and refuse to start it when it is
    // enabled again.
    emitting = false;
    particles.clear();
}

/// The burst waits for the late callback, so that whoever made the object can still place it.
void ParticleEmitter::begin() {
    if (emitting || !isLive()) return;
    emitting = hasPlayed = burstDue = true;
    roundTime = owed = 0;
}

void ParticleEmitter::onLateFrame() {
    if (emitting) emitDue(Clock::frameTime());
    advance(Clock::frameTime());
    if (!destroyWhenDone || !hasPlayed || isPlaying()) return;
    // Other emitters may outlast this one, so the object stays until none plays; this is asked
    // again each late frame.
    const auto emitters = object->getAllInChildren<ParticleEmitter>();
    if (!emitters.any([](Ref<ParticleEmitter> emitter) { return emitter->isPlaying(); })) destroy(object);
}

void ParticleEmitter::emitDue(float elapsed) {
    if (std::exchange(burstDue, false)) emit(burst);
    // Carries fractions over: a rate of 30 at 60 frames a second adds 0.5 each time, so every
    // second frame emits one.
    owed += rate * elapsed;
    emit(floorToInt(owed));
    owed -= std::floor(owed);

    roundTime += elapsed;
    // Checked after emitting, so even a duration of 0 gives one burst. With `loop` the next burst
    // comes in the following late frame.
    if (roundTime < duration) return;
    roundTime = 0;
    emitting = burstDue = loop;
}

void ParticleEmitter::advance(float elapsed) {
    // Gravity pulls down in the world, so for local particles the direction is turned into the
    // object's axes.
    const Vec3 down = worldSpace ? Vec3::down : object->directionToLocal(Vec3::down);
    for (Particle& particle : particles) {
        // The factor stops at 0: a drag of 100 over 0.02 s would otherwise give -1 and throw the
        // particle backwards.
        particle.velocity = (particle.velocity + down * gravity * elapsed) * std::max(1 - drag * elapsed, 0.0f);
        particle.position += particle.velocity * elapsed;
        particle.angle += particle.spin * elapsed;
        particle.age += elapsed;
    }
    // What remains has an age below its lifetime, which keeps age / lifetime below 1 for the
    // curves and colours.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

ParticleEmitter::Particle ParticleEmitter::makeParticle() {
    // Variety only takes away: at 0.5, a value of 10 gives 5 to 10.
    const auto varied = [&](float value) { return value * (1 - variety * random.value()); };
    // Drawing the cosine rather than the angle spreads directions evenly over the cone, without
    // crowding about its axis. A spread of 90 with an innerSpread of 0 gives 0..1, the half sphere
    // ahead.
    const float along = random.range(std::cos(spread * degreesToRadians), std::cos(innerSpread * degreesToRadians));
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    const float around = random.range(0, 2 * pi);
    const Vec3 direction{aside * std::cos(around), aside * std::sin(around), along};

    Particle particle{.position = random.insideUnitSphere() * radius,
                      .velocity = direction * varied(startSpeed),
                      .size = varied(startSize),
                      .angle = spin == 0 ? 0 : random.range(0, 360),
                      .spin = random.range(-spin, spin),
                      .lifetime = varied(lifetime)};
    // Converted once, at birth, so that the object's later moves leave the particle behind.
    if (worldSpace) {
        particle.position = object->pointToWorld(particle.position);
        particle.velocity = object->directionToWorld(particle.velocity);
    }
    return particle;
}

Vec3 ParticleEmitter::worldPositionOf(const Particle& particle) const {
    return worldSpace ? particle.position : object->pointToWorld(particle.position);
}

float ParticleEmitter::sizeOf(const Particle& particle) const {
    return particle.size * factorAt(sizeOverLife, particle.age / particle.lifetime);
}

Bounds ParticleEmitter::bounds() const {
    // Starts at a particle, as those in the world may be far from the object.
    Bounds box = Bounds::around(particles.empty() ? object->position() : worldPositionOf(particles[0]), {});
    for (const Particle& particle : particles)
        box = box.including(Bounds::around(worldPositionOf(particle), Vec3::one * sizeOf(particle)));
    return box;
}

const Mesh* ParticleEmitter::shapeFor(const View& view) {
    shape.clear();
    for (const Particle& particle : particles) {
        const Vec3 center = worldPositionOf(particle);
        const float half = sizeOf(particle) / 2;
        const Quat facing = view.rotation * Quat::angleAxis(particle.angle, Vec3::forward);
        Vec3 right = facing * Vec3::right * half;
        Vec3 up = facing * Vec3::up * half;

        const Vec3 sight = view.sightTo(center);
        const Vec3 velocity = worldSpace ? particle.velocity : object->directionToWorld(particle.velocity);
        // Zero when `stretch` is 0 or the particle moves straight along the sight; the plain card
        // then stays, and no vector of length 0 is normalized.
        if (const Vec3 streak = projectOnPlane(velocity, sight) * stretch; streak != Vec3::zero) {
            // The card grows by the streak: a size of 0.1, 4 m/s across the sight and a stretch of
            // 0.05 make it 0.1 + 0.2 = 0.3 long and 0.1 wide. The particle's angle no longer
            // counts.
            right = streak.normalized() * half + streak / 2;
            up = cross(sight, streak.normalized()) * half;
        }

        const float life = particle.age / particle.lifetime;
        const Color color = lerp(startColor, endColor, life);
        addCard(shape, center, right, up, color.withAlpha(color.a * factorAt(alphaOverLife, life)));
    }
    shape.changed();
    return &shape;
}

const Material& ParticleEmitter::defaultMaterial() const { return spriteMaterial(); }

} // namespace platform
