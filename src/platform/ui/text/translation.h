#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

/// The chosen language's words, for texts that code fills from data, such as a mission's name or a line of a talk.
/// The game's language manager sets the look-up; until then, and for a word that it lacks, a text shows as written.
class Translation {
public:
    using Lookup = std::function<std::string(const std::string&)>;

    static void setLookup(Lookup lookup);
    static std::string of(const std::string& key);
    /// A line built of words: the pattern's translation, with each "{}" in it replaced by the next of the values, which
    /// the caller has translated where they are words. `filled("{} Stored", {name})` gives "Schlüssel eingelagert".
    static std::string filled(const std::string& pattern, std::initializer_list<std::string_view> values);
};

} // namespace platform
