#pragma once

// Guards who walk the compound's patrol routes, against the parts that they are made of. Each function gives the
// milliseconds that one second of game time takes.

namespace bench {

/// The compound with that many guards on patrol, in whole frames of the game.
double patrolCost(int guards);
/// Bare Bullet with as many capsules and eight rays each, and Detour's crowd with as many agents on the compound's
/// mesh, sent round the same waypoints.
double patrolPartsCost(int guards);

/// Frames of a full alert: every guard has spotted the player and chases him, without drawing.
struct AlertCost {
    double meanFrameMs = 0;  ///< Of the cheapest second.
    double worstFrameMs = 0; ///< Of the whole run.
    int spotting = 0;        ///< Guards who had the player spotted at the end, so that a quiet yard shows.
};

AlertCost alertCost(int guards);

} // namespace bench
