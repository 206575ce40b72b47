#pragma once

#include "platform/navigation/path_finder.h"
#include "platform/scene/component.h"

namespace platform {

/// Plans the way to a destination, and never moves its object. Every answer is for where the object is now. Disabling
/// it clears the destination.
class NavAgent : public Component {
public:
    float speed = 3.5f;         ///< The length of the desired velocity.
    float arrivalRadius = 0.1f; ///< This near to the end of its path, it wants to stand still.
    float linkRadius = 0.5f;    ///< This near to the start of a jump link on its path, it is on the link.
    bool stopped = false;       ///< It keeps its path, but wants to stand still.
    int areaMask = allAreas;    ///< The `NavArea`s that its paths may cross, by bit.

    /// Plans at once. False when the agent is disabled or not on the mesh.
    bool setDestination(Vec3 destination);
    std::optional<Vec3> destination() const;
    void clearPath();

    /// Invalid without a destination.
    const NavPath& path();
    /// A path from here that the agent does not take.
    NavPath calculatePath(Vec3 target) const;

    /// Toward the next corner, at full speed to the last.
    Vec3 desiredVelocity();
    /// Along the path; 0 without one.
    float remainingDistance();

    /// The jump link it is on: from the link's start until it gets to the other end, strays or completes the link.
    std::optional<Jump> currentLink();
    bool isOnLink() { return currentLink().has_value(); }
    void completeLink();

    void onDisable() override { clearPath(); }

private:
    void update();
    void followRoute(const PathFinder& finder, Vec3 position);
    bool hasLeftLink(Vec3 position) const;

    std::optional<Route> route;
    std::optional<Jump> link;
    std::optional<Vec3> plannedFrom; ///< Where the object was when the path was last brought up to date.
    int meshVersion = 0;
};

} // namespace platform
