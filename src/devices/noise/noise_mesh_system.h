#pragma once

#include "game.h"

namespace game {

/// Shows the scene's noises as rings that grow and vanish.
class noiseMeshSystem : public Component {
public:
    Ref<SceneObject> noiseMeshTemplate;
    std::string noiseMeshParentName = "Noise Mesh Parent";

    Ref<Transform> noiseMeshesParent; ///< Where the rings are placed, found or made by that name at the start.

    void addNoiseMesh(float scaleMultiplier, Vec3 noisePosition, float noiseExpandSpeed);

    void onStart() override;

private:
    static Sequence grow(Ref<SceneObject> ring, Vec3 fullScale, float speed);
};

} // namespace game
