#pragma once

#include "game.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"

namespace platform {
struct SoundClip;
}

namespace game {

/// Explodes when it strikes something fast, or when told to. The blast spares whoever last held or hit it.
class explosiveBarrel : public Component {
public:
    Ref<SceneObject> brokenBarrel; ///< A template with a sound source, whose meshes become the pieces.
    Ref<SceneObject> explosionParticles;
    Asset<SoundClip> explosionSound;
    float explosionDamage = 0;
    float damageRadius = 0;
    float minVelocityToExplode = 0; ///< Its own speed, not that of what it meets.
    float explosionDelay = 0;       ///< Seconds, for `waitToExplode`.
    float explosionForce = 300;
    bool breakInPieces = false; ///< Without pieces, the hidden barrel stays in the scene.
    float explosionForceToBarrelPieces = 5;
    float explosionRadiusToBarrelPieces = 30;
    ForceMode forceModeToBarrelPieces = ForceMode::impulse;
    bool pushCharacters = true;
    bool killObjectsInRadius = false;
    ForceMode explosionForceMode = ForceMode::force;
    bool userLayerMask = false;
    LayerMask layer;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    Shader transparentShader = Shader::none;
    float timeToRemove = 3; ///< Seconds before the pieces start to fade.
    bool showGizmo = false;

    bool exploded = false;
    bool canExplode = true; ///< By a contact. Off while it is held.
    Ref<SceneObject> barrelOwner;
    Ref<RigidBody> mainRigidbody;

    void explodeBarrel();
    void waitToExplode();
    void canExplodeState(bool state) { canExplode = state; }
    void setExplosiveBarrelOwner(Ref<SceneObject> newBarrelOwner) { barrelOwner = newBarrelOwner; }
    void setExplosionValues(float force, float radius);
    void getBarrelRigidbody() { mainRigidbody = object->get<RigidBody>(); }
    void setBarrelRigidbody(Ref<RigidBody> rigidbodyToUse) { mainRigidbody = rigidbodyToUse; }
    /// Something for a damage event to be wired to; a barrel does not react to mere damage.
    void damageDetected() {}
    void drawGizmos() const;

    void onStart() override { getBarrelRigidbody(); }
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;

private:
    Sequence explodeAfterDelay();
    void blast();
    void scatterPieces();

    List<Asset<Material>> rendererParts;
};

} // namespace game
