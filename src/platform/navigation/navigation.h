#pragma once

#include "platform/navigation/nav_path.h"
#include "platform/scene/component.h"

#include <optional>

namespace platform {

/// Questions to the scene's navigation mesh, which is built from the static colliders and the jump links at the first
/// question. A path's ends move onto the mesh when they are within 2 m sideways and 4 m up or down of it. An area mask
/// holds the bits of the `NavArea`s that may be crossed or found.
struct Navigation {
    static NavPath findPath(Vec3 from, Vec3 to, int areaMask = allAreas);
    static std::optional<Vec3> nearestPoint(Vec3 point, float radius, int areaMask = allAreas);

    /// The mesh does not follow colliders that move, come or go; this has it built anew.
    static void rebuild();
};

/// Says where and for whom the scene's mesh is built, and has that done before the first frame. A scene without one
/// gets these defaults, around the origin.
class NavMesh : public Component {
public:
    Vec3 size{400, 400, 400}; ///< Of the box, centred on this object and along the world's axes.
    LayerMask layers = LayerMask::all;
    NavSettings settings;

    void onEnable() override;
    void onStart() override;
    void onDisable() override;
};

/// Lets paths cross a gap from this object to `end`, while it is enabled. Both must be near the mesh.
class JumpLink : public Component {
public:
    Ref<Transform> end;
    bool bothWays = true;

    void onEnable() override;
    void onDisable() override;
};

} // namespace platform
