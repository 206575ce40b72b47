#pragma once

// Agents that start in a corner of a yard with pillars and plan toward goals that circle its middle and move every
// frame. Each function gives the milliseconds that one second of game time takes.

#include "platform/math/vector.h"

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// Where an agent is to go at that game time, in seconds.
using GoalOf = std::function<platform::Vec3(int agent, float seconds)>;

/// Our agents, each asked for a path and its desired velocity every frame, and moved by it.
double agentPlanningCost(int count);
/// Detour's crowd on the same mesh, given the same goals every frame, with its steering and avoidance.
double detourCrowdCost(int count);
/// Detour's crowd on the navigation mesh of a scene, from those starts, given its goals every frame.
double detourCrowdCost(const std::string& scene, const std::vector<platform::Vec3>& starts, const GoalOf& goals);

} // namespace bench
