/*
 * Answers the prefs command with the stored preferences as parsed JSON.
 */
#include "app/driver.h"
#include "platform/storage/preferences.h"

DRIVER_COMMAND("prefs", 0) { answer["prefs"] = platform::Json::parse(platform::Preferences::toJson()); }
