#pragma once

// Guards who walk the compound's patrol routes, against the parts that they are made of. Each function gives the
// milliseconds that one second of game time takes.

#include <vector>

namespace bench {

/// The routes that the guards walk.
enum class Routes {
    compound, ///< The compound's two, where many guards queue in touching rows and walk more of the time.
    ownLoops, ///< A small loop of his own round where each starts, so that their number neither crowds them nor
              ///< makes them walk more of the time.
};

/// The compound with each of those numbers of guards on patrol, in whole frames of the game: the mean of the same ten
/// seconds, each in the cheapest of the runs of it. The numbers take turns, so that a busy spell of the machine falls
/// on all alike.
std::vector<double> patrolCosts(const std::vector<int>& guards, Routes routes);
/// Of the guard-frames of those ten seconds, the share in which a guard walks to his next waypoint rather than waits
/// at one: a guard who walks does more, so that one among many is compared with one among few only at equal shares.
/// Played untimed, apart from the runs that are timed.
double walkingShare(int guards, Routes routes);
/// The compound with that many guards on those routes, untimed: the first second, then `seconds` more in
/// `countedPatrolSeconds`, for a simulator to count the instructions and cache misses of those frames alone.
void playPatrols(int guards, int seconds, Routes routes);
/// Bare Bullet with as many capsules and eight rays each, and Detour's crowd with as many agents on the compound's
/// mesh, sent round the same waypoints.
double patrolPartsCost(int guards);

/// Frames of a full alert: every guard has spotted the player and chases him, without drawing. The frames are those of
/// the cheapest of the runs.
struct AlertCost {
    double meanFrameMs = 0;  ///< Of ten seconds.
    double worstFrameMs = 0; ///< Of those seconds and the one before them.
    int spotting = 0;        ///< Guards who had the player spotted at the end, so that a quiet yard shows.
    int firing = 0;          ///< Guards who fired at him.
};

AlertCost alertCost(int guards);

} // namespace bench
