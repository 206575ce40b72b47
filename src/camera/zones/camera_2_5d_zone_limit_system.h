#pragma once

#include "camera/zones/camera_zone.h"
#include "game.h"

namespace game {

/// A box around this object that a following locked camera may not leave. A trigger box sends it `setCurrentPlayer`
/// and then `setCameraLimitOnPlayer`; the limits hold until another zone replaces them or the camera goes free.
class camera2_5dZoneLimitSystem : public CameraZone {
public:
    // Metres from this object. Width runs along the side view's line, and depth across it.
    bool useCameraLimit = true;
    bool useWidthLimit = true;
    float widthLimitRight = 0;
    float widthLimitLeft = 0;
    bool useHeightLimit = true;
    float heightLimitUpper = 0;
    float heightLimitLower = 0;
    bool useDepthLimit = false;
    float depthLimitFront = 0;
    float depthLimitBackward = 0;

    bool setCameraForwardPosition = false;
    float cameraForwardPosition = 0; ///< The camera's place across the line.

    bool startGameWithThisLimit = false;
    Ref<SceneObject> playerForView;
    bool useMultiplePlayers = false;
    List<Ref<SceneObject>> playerForViewList;

    bool showGizmo = false;
    bool useMoveInXAxisOn2_5d = false; ///< Only for the debug lines: the width runs along x, not z.
    Color gizmoColor = Color::white;
    float gizmoRadius = 0.2f;
    Color depthGizmoColor = Color::white;

    void setCurrentPlayer(Ref<SceneObject> player) { rememberPlayer(player); }
    void setCameraLimitOnPlayer();
    void setConfigurationToPlayer() { setCameraLimitOnPlayer(); }

    void onStart() override;
    void onFrame() override;

private:
    Vec3 gizmoPoint(float along, float height, float across) const;
    void drawDepthBox(float depth) const;
};

} // namespace game
