#pragma once

#include "game.h"
#include "platform/physics/physics.h"

#include <optional>

namespace platform {
class MeshRenderer;
struct Mesh;
} // namespace platform

namespace game {

/// Draws a character's field of view as a flat fan that stops at obstacles, built anew from rays after animation
/// every frame. It only shows: the brain's own sight is separate. Scene events switch its colour.
class fieldOfViewMeshSystem : public Component {
public:
    /// One ray of the fan.
    struct viewCastInfo {
        bool hit = false;
        Vec3 point;      ///< In the world.
        float dst = 0;   ///< m
        float angle = 0; ///< degrees of world yaw

        viewCastInfo() = default;
        viewCastInfo(bool hit_, Vec3 point_, float dst_, float angle_)
            : hit(hit_), point(point_), dst(dst_), angle(angle_) {}
    };

    /// Where an obstacle's edge lies between two rays, in the world.
    struct edgeInfo {
        Vec3 pointA;
        Vec3 pointB;

        edgeInfo() = default;
        edgeInfo(Vec3 pointA_, Vec3 pointB_) : pointA(pointA_), pointB(pointB_) {}
    };

    // The fan.

    Color originalColor = Color::white;
    Color alertColor = Color::red;
    float viewRadius = 0; ///< m
    float viewAngle = 0;  ///< degrees of opening
    LayerMask obstacleMask;
    float meshResolution = 0;           ///< rays per degree
    int edgeResolveIterations = 0;      ///< Halvings that find an obstacle's edge between two rays.
    float edgeDstThreshold = 0;         ///< m: a larger jump between neighbouring rays is an edge.
    float maskCutawayDst = 0.1f;        ///< m by which the rim is pushed along the local forward.
    bool useObstacleRaycast = false;    ///< Without it the fan goes through walls.
    bool fieldOfViewActive = true;      ///< Without it the component does nothing at all.
    Ref<MeshRenderer> viewMeshFilter;   ///< Gets the mesh.
    Ref<MeshRenderer> mainMeshRenderer; ///< Whose material takes the colour.

    // The last fan built.

    Asset<Mesh> viewMesh;
    int stepCount = 0;
    float stepAngleSize = 0; ///< degrees
    List<Vec3> viewPoints;   ///< In the world.
    int vertexCount = 0;     ///< Of `viewMesh`, whose positions are in the object's space.

    void setActiveState(bool state);
    void setRegularColor() { setMaterialColor(originalColor); }
    void setAlertColor() { setMaterialColor(alertColor); }
    void setMaterialColor(Color newColor);

    viewCastInfo ViewCast(float globalAngle) const;
    edgeInfo FindEdge(viewCastInfo minViewCast, viewCastInfo maxViewCast) const;

    void onStart() override;
    void onLateFrame() override;

private:
    /// What the fan's points follow from, beside its rays.
    struct Spread {
        float firstAngle = 0; ///< degrees of world yaw
        int steps = 0;
        float stepAngle = 0; ///< degrees
        int edgeIterations = 0;
        float edgeThreshold = 0; ///< m
        bool obstacles = false;

        bool operator==(const Spread&) const = default;
    };

    /// False when the fan is kept as it was cast last.
    bool castFan();
    void addEdge(const viewCastInfo& previous, const viewCastInfo& next);
    /// With `sameFan`, the points are as they were.
    void buildMesh(bool sameFan);
    /// Writes the fan's points into the mesh, in the object's space; false when they are all as they were.
    bool placeVertices();

    /// While the fan is cast: its rays, which all start here and reach as far.
    std::optional<RayFan> fanRays;
    /// Those of the last fan cast, and its spread: a fan with both the same would find the same points.
    std::optional<RayFan> castRays;
    Spread castSpread;
    Mat4 placedFrom; ///< The object's world matrix when the mesh's points were last placed.
};

} // namespace game
