#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class LineRenderer;
}

namespace game {

class playerCamera;
class vehicleCameraController;

/// The bowed line that shows where a thrown projectile will go: from the launch point to the point under the
/// crosshair. The bow is a sine whose height grows with the distance and with gravity; the projectile's speed plays
/// no part. Weapons, powers and vehicle weapons switch it on and set its launch point.
class launchTrayectory : public Component {
public:
    // Settings, all scene data.

    LayerMask layer;              ///< What the aim ray can hit.
    Ref<Transform> shootPosition; ///< The launch point, set anew by each weapon that switches the arc on.
    float width = 0;              ///< Metres, at both ends of the line.
    float numberOfPoints = 0;     ///< Segments of the line; a whole number is expected, and the whole part is used.
    float animationSpeed = 0;     ///< Of the texture's scroll.
    float tillingOffset = 0;      ///< Texture repeats per 5 m of aim distance.
    bool animateTexture = false;
    Color textureColor = Color::clear; ///< Given to the line's material when it has a "_Color".
    Ref<SceneObject> character;        ///< Whose up direction bows the arc.
    Ref<SceneObject> characterCamera;  ///< Carries the character's camera rig, or a vehicle's camera.
    bool showGizmo = false;

    // What it keeps.

    float currentAnimationOffset = 0; ///< Accumulated texture offset.
    Vec3 a;                           ///< Start of the arc, in the world.
    Vec3 b;                           ///< End of the arc, in the world.
    Vec3 rayPoint;                    ///< Where the aim ray hit.
    RayHit hit;
    bool rayColliding = false; ///< The aim ray hit something this frame; the line shows only then.
    bool parableEnabled = false;
    Ref<LineRenderer> lineRenderer; ///< On its own object.
    float hitDistance = 0;          ///< Metres from the camera to the aim point.
    Ref<Transform> mainCameraTransform;
    Ref<vehicleCameraController> vehicleCameraManager; ///< Either camera may be missing; the rig wins.
    Ref<playerCamera> playerCameraManager;

    /// Switches the arc on or off; the line shows or hides at once.
    void changeParableState(bool state);
    /// The point at `t` (0..1) of the arc from `start` to `end`.
    Vec3 getParablePoint(Vec3 start, Vec3 end, float t) const;
    /// Segments that the line is made of: the whole part of `numberOfPoints`, at least 1.
    int segmentCount() const;

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(launchTrayectory);

    void takeCamera();
    void castAimRay();
    void drawArc();
    void animateLine();
    void drawGizmo() const;
};

} // namespace game
