/*
 * Turns each event into a line of JSON at the end of one file in the data folder.
 */
#include "platform/services/analytics.h"

#include "platform/storage/files.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace platform {

void Analytics::send(const std::string& event, const Values& values) {
    using Json = nlohmann::ordered_json;
    Json line{{"time", std::time(nullptr)}, {"event", event}, {"values", Json::object()}};
    for (const auto& [key, value] : values)
        line["values"][key] = std::visit([](const auto& held) { return Json(held); }, value);
    // Replaces bytes that are not UTF-8, which would make dump throw by default.
    Files::append(file(), line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

std::string Analytics::file() { return Files::dataFolder() + "/analytics.jsonl"; }

} // namespace platform
