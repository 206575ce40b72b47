#pragma once

namespace game {

/// A round for the tests: a body that gravity leaves alone, a trigger to meet things with, and the bodies seen in
/// flight and once it sticks.
inline constexpr const char* testRound = R"({"name": "Round", "components": {
    "RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.05, "trigger": true}, "projectileSystem": {}},
    "children": [{"name": "Flight"}, {"name": "Stuck"}]})";

} // namespace game
