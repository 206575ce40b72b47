#pragma once

#include "game.h"

namespace game {

/// Shows the scene's noises as rings that grow and vanish.
class noiseMeshSystem : public Component {
public:
    Ref<SceneObject> noiseMeshTemplate;
    std::string noiseMeshParentName = "Noise Mesh Parent";

    void addNoiseMesh(float scaleMultiplier, Vec3 noisePosition, float noiseExpandSpeed);

    void onStart() override;

private:
    static Sequence grow(Ref<SceneObject> ring, Vec3 fullScale, float speed);

    Ref<Transform> noiseMeshesParent;
};

} // namespace game
