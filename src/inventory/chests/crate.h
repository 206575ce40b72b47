#pragma once

#include "game.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"

namespace platform {
struct SoundClip;
} // namespace platform

namespace game {

/// A breakable prop. Hit hard enough, it falls into loose pieces that fade away, and its own health dies, so that its
/// death event list runs.
class crate : public Component {
public:
    Ref<SceneObject> brokenCrate; ///< The template of the pieces; its parts carry mesh renderers.
    Asset<SoundClip> brokenSound;
    float minVelocityToBreak = 0; ///< Metres a second.
    float timeToRemove = 3;       ///< Seconds before the pieces start to fade.
    float breakForce = 10;
    ForceMode forceMode = ForceMode::force;
    Shader transparentShader = Shader::none; ///< None for the platform's see-through one.

    Ref<RigidBody> mainRigidbody;
    bool broken = false;
    bool canBeBroken = true; ///< Off while it is held.
    List<Asset<Material>> rendererParts; ///< The pieces' materials.
    Ref<SceneObject> currentGrabbedObject;

    void breakCrate();
    /// Grabs switch breaking off while they hold it.
    void crateCanBeBrokenState(bool state) { canBeBroken = state; }
    void getCrateRigidbody();
    /// Measures impacts on another body.
    void setBarrelRigidbody(Ref<RigidBody> rigidbody) { mainRigidbody = rigidbody; }

    void onStart() override { getCrateRigidbody(); }
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;

private:
    LISTS_PRIVATE(crate);

    Ref<SceneObject> createPieces();
    void pushPieces(Ref<SceneObject> pieces, Vec3 velocity);
    void killOwnHealth();
    void dropIfHeld();
};

} // namespace game
