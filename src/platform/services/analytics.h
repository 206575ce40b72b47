#pragma once

#include <map>
#include <string>
#include <variant>

namespace platform {

/// Events stay on the device: each is a line of JSON in a file of the data folder.
struct Analytics {
    using Values = std::map<std::string, std::variant<int, float, std::string>>;

    /// Analytics::send("Level_Start", {{"level_number", 3}})
    static void send(const std::string& event, const Values& values = {});

    /// Its lines are {"time": seconds since 1970, "event": name, "values": {...}}.
    static std::string file();
};

} // namespace platform
