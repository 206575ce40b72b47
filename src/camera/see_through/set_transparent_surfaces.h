#pragma once

#include "game.h"

namespace game {

class playerController;
class setTransparentSurfacesSystem;

/// Finds what stands between one player's camera and character, and has the scene's registry fade it.
class setTransparentSurfaces : public Component {
public:
    bool checkSurfaceEnabled = true;
    LayerMask layer;
    Ref<Transform> rayOriginPosition; ///< The camera.
    Ref<Transform> rayTargetPosition; ///< On the character, high enough to keep the capsule off the floor.
    float capsuleCastRadius = 0.3f;
    Ref<playerController> playerControllerManager;
    int playerID = 0;

    List<Ref<SceneObject>> surfaceSceneObjectList; ///< What is in the way now.

    void setCheckSurfaceEnabled(bool state);
    /// Takes this player off every surface.
    void checkSurfacesToRemove();

    void onStart() override;
    void onFrame() override;

private:
    void findSurfaces();
    void releaseOtherSurfaces();

    Ref<setTransparentSurfacesSystem> setTransparentSurfacesManager;
};

} // namespace game
