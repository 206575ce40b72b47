#pragma once

#include "people/solver.h"

#include <string>
#include <vector>

namespace bake::people {

struct ClipEvent {
    float time;
    std::string call;
    Json argument; ///< A string, a number, or null for none.
};

struct Clip {
    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<Frame> frames; ///< Evenly spaced, the first at 0 and the last at `length`.
    std::vector<ClipEvent> events;
};

/// Makes the "clips" of a recipe from its "poses".
std::vector<Clip> makeClips(const Json& set);

} // namespace bake::people
