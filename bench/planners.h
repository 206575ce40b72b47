#pragma once

// Agents that start in a corner of a yard with pillars and plan toward goals that circle its middle and move every
// frame. Each function gives the milliseconds that one second of game time takes.

namespace bench {

/// Our agents, each asked for a path and its desired velocity every frame, and moved by it.
double agentPlanningCost(int count);
/// Detour's crowd on the same mesh, given the same goals every frame, with its steering and avoidance.
double detourCrowdCost(int count);

} // namespace bench
