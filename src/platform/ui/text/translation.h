#pragma once

#include <functional>
#include <string>

namespace platform {

/// The chosen language's words, for texts that code fills from data, such as a mission's name or a line of a talk.
/// The game's language manager sets the look-up; until then, and for a word that it lacks, a text shows as written.
class Translation {
public:
    using Lookup = std::function<std::string(const std::string&)>;

    static void setLookup(Lookup lookup);
    static std::string of(const std::string& key);
};

} // namespace platform
