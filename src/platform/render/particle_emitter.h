#pragma once

#include "platform/math/curve.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"

namespace platform {

/// Throws out small cards that face the camera, along its object's forward. Without a texture they are soft dots; the
/// default material is a `sprite`. It runs in scaled time, headless too, and leaves the game's random source alone.
class ParticleEmitter : public Renderer {
public:
    bool playOnEnable = true;
    bool loop = false;
    float duration = 1; ///< Seconds of emission, or of one round of a loop.
    int burst = 0;      ///< Thrown at the start of each round.
    float rate = 0;     ///< Thrown each second.
    int maxParticles = 300;
    bool destroyWhenDone = false; ///< The object, once this and the emitters below it have finished.

    float spread = 25;      ///< Degrees off the forward, up to 180...
    float innerSpread = 0;  ///< ...and at least this far: both near 90 make a ring.
    float radius = 0;       ///< Metres from the object within which particles start.
    bool worldSpace = true; ///< Otherwise they move with the object.

    float lifetime = 1; ///< Seconds.
    float startSpeed = 3;
    float startSize = 0.2f; ///< Metres across.
    float variety = 0.4f;   ///< Each of those three is lessened at random by up to this share.
    float gravity = 0;      ///< Metres a second squared, downward.
    float drag = 0;         ///< Share of the speed lost each second.
    float spin = 0;         ///< Degrees a second at most, either way, from a random angle.
    float stretch = 0;      ///< Lengthens a card by the way it covers in this many seconds.

    Color startColor = Color::white;
    Color endColor = Color::white;
    /// Factors over a life of 0..1; 1 with no keys.
    Curve sizeOverLife;
    Curve alphaOverLife = Curve::linear(0, 1, 1, 0);

    // These three also reach the emitters of its descendants.

    /// Starts emitting, unless it already is.
    void play();
    /// Ends emission; particles live out their time.
    void stop();
    void clear();

    void emit(int count);
    bool isEmitting() const { return emitting; }
    /// Emitting, or with particles left.
    bool isPlaying() const { return emitting || !particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }

    void onCreate() override { random = RandomSource(id()); }
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;
    Bounds bounds() const override;
    const Mesh* shapeFor(const View& view) override;
    bool drawsDots() const override { return true; }

protected:
    const Material& defaultMaterial() const override;

private:
    struct Particle {
        Vec3 position, velocity;
        float size, angle, spin, lifetime;
        float age = 0;
    };

    void begin();
    void advance(float elapsed);
    void emitDue(float elapsed);
    Particle makeParticle();
    Vec3 worldPositionOf(const Particle& particle) const;
    float sizeOf(const Particle& particle) const;

    std::vector<Particle> particles;
    RandomSource random;
    bool emitting = false;
    bool hasPlayed = false;
    bool burstDue = false;
    float roundTime = 0;
    float owed = 0; ///< The fraction of a particle that `rate` has not yet thrown.
    Mesh shape;
};

} // namespace platform
