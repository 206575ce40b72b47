/*
 * Clones a ring at each noise's position and grows it in a sequence of its own, so several can
 * spread at once under one shared parent.
 */
#include "devices/noise/noise_mesh_system.h"

namespace game {

COMPONENT(noiseMeshSystem, FIELDS(noiseMeshTemplate, noiseMeshParentName), STATE(noiseMeshesParent));

void noiseMeshSystem::onStart() {
    noiseMeshesParent = findObject(noiseMeshParentName);
    if (!noiseMeshesParent) noiseMeshesParent = createObject(noiseMeshParentName);
}

void noiseMeshSystem::addNoiseMesh(float scaleMultiplier, Vec3 noisePosition, float noiseExpandSpeed) {
    // An inactive root makes no ring.
    if (!object->root()->isActive()) return;
    const auto ring = clone(noiseMeshTemplate, noisePosition, Quat::identity, noiseMeshesParent);
    startSequence(grow(ring, Vec3::one * scaleMultiplier, noiseExpandSpeed));
}

Sequence noiseMeshSystem::grow(Ref<SceneObject> ring, Vec3 fullScale, float speed) {
    while (ring->localScale().length() < fullScale.length()) {
        // Frame time scales the step, so the growth speed doesn't depend on the frame rate.
        ring->setLocalScale(moveToward(ring->localScale(), fullScale, Clock::frameTime() * speed));
        co_await nextFrame();
    }
    destroy(ring);
}

} // namespace game
