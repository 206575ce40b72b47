#pragma once

#include "game.h"

namespace platform {
struct Mesh;
}

namespace game {

/// The tyre marks of every car and bike in the scene: a ring of marks shared by all, rebuilt into one mesh after each
/// frame that added one. Each quad joins a mark to the one before it on the same wheel's trail.
class skidsManager : public Component {
public:
    /// One mark.
    struct markSection {
        Vec3 position; ///< World point, already lifted off the ground.
        Vec3 normal;
        Vec4 tangent; ///< The sideways direction, and 1.
        Vec3 positionLeft;
        Vec3 positionRight;
        float intensity = 0; ///< 0..1, the darkness.
        int lastIndex = -1;  ///< Of the mark before on the same trail; -1 starts a trail.
    };

    int maxMarks = 1000;
    float markWidth = 0.3f;     ///< Metres across a trail.
    float groundOffset = 0.02f; ///< Metres by which marks are lifted along the ground's normal.
    float minDistance = 0.1f;
    /// Carries the marks' material and receives the mesh; it is placed at the world's origin.
    Ref<SceneObject> originalMesh;

    /// Mark k lives in slot k mod `maxMarks`.
    List<markSection> skidmarks;
    bool updated = false;
    int numMarks = 0; ///< Marks added since the start: the next one's index.
    Asset<Mesh> currentMesh;

    /// The new mark's index, to be passed back as `lastIndex` with the wheel's next one; -1 when none was added.
    /// A `lastIndex` of -1 starts a trail.
    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex);

    void onStart() override;
    void onLateFrame() override;

private:
    /// Whether the mark in `slot` joins one that is still in the ring and is not its oldest.
    bool drawsSegment(int slot) const;
    void rebuildMesh();
};

} // namespace game
