/*
 * Sends the level start and level complete events, named by the ads object's account name plus a
 * suffix.
 */
#include "level/flow/level_analytics.h"

#include "frontend/ads/get_data_from_server.h"
#include "level/flow/game_data.h"
#include "platform/services/analytics.h"
#include "platform/storage/preferences.h"

namespace game {

namespace {

// The result tells whether the ads object was there, not whether the event arrived.
bool report(const char* event, int level) {
    const Ref<Get_Data_From_Server> server_script = findAdsObject();
    if (server_script) Analytics::send(server_script->account_name_is + event, {{"level_number", level}});
    return bool(server_script);
}

} // namespace

COMPONENT(level_Start_analytics);
COMPONENT(level_complete_analytics, METHODS(push_level_complete_data));

void level_Start_analytics::onStart() {
    // A reference, so a level of 0 becomes 1 in game_data as well.
    int& level = game_data::Instance()->level_no;
    if (level <= 0) ++level;
    // With the counter at 4, only level 4 is reported; the counter then moves to 5, and only if
    // report succeeded.
    if (level == Preferences::getInt("level_start_count") && report("_Level_Start", level))
        Preferences::addToInt("level_start_count", 1);
}

void level_complete_analytics::push_level_complete_data(int level_no) { report("_Level_Complete", level_no); }

} // namespace game
