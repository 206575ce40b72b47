#include "app/driver.h"
#include "platform/storage/preferences.h"

DRIVER_COMMAND("prefs") { answer["prefs"] = platform::Json::parse(platform::Preferences::toJson()); }
