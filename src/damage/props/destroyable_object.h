#pragma once

#include "game.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"

namespace platform {
class MeshRenderer;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class mapObjectInformation;

/// A prop whose meshes fly apart and fade. Wire the death event of its `health` to `destroyObject`.
class destroyableObject : public Component {
public:
    bool explosionEnabled = true; ///< While off, it cannot be destroyed at all.
    Ref<SceneObject> destroyedParticles;
    Asset<SoundClip> destroyedSound;

    // The blast on its surroundings.
    bool useExplosionForceWhenDestroyed = false;
    float explosionRadius = 0;
    float explosionForce = 0;
    float explosionDamage = 0;
    bool killObjectsInRadius = false;
    ForceMode forceMode = ForceMode::force;
    bool userLayerMask = false;
    LayerMask layer;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool pushCharactersOnExplosion = true;
    bool showGizmo = false;

    // Its own pieces.
    float timeToFadePieces = 0;     ///< Seconds before they start to fade.
    bool storeRendererParts = true; ///< Whether there are any.
    bool disableColliders = true;   ///< Those of objects that show nothing.
    bool destroyObjectAfterFacePieces = true;
    float meshesExplosionForce = 500;
    float meshesExplosionRadius = 50;
    ForceMode meshesExplosionForceMode = ForceMode::force;
    Shader transparentShader = Shader::none;

    bool destroyed = false;

    void destroyObject();
    void drawGizmos() const;

    void onStart() override;
    void onFrame() override;

private:
    void throwPiece(Ref<MeshRenderer> piece);
    void blast();

    List<Asset<Material>> rendererParts;
    Ref<RigidBody> mainRigidbody;
    Ref<mapObjectInformation> mapInformationManager;
    Ref<SoundSource> destroyedSource;
};

} // namespace game
