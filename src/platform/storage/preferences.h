#pragma once

#include <string>

namespace platform {

/// Settings and progress by key, kept between runs. A key that is missing, or holds another type, reads as the
/// fallback. Changes reach the disk within half a second, and on quitting.
struct Preferences {
    static bool has(const std::string& key);

    static int getInt(const std::string& key, int fallback = 0);
    static float getFloat(const std::string& key, float fallback = 0);
    static std::string getString(const std::string& key, const std::string& fallback = "");

    static void setInt(const std::string& key, int value);
    /// A value that is not finite is a fault.
    static void setFloat(const std::string& key, float value);
    static void setString(const std::string& key, const std::string& value);

    /// These write only when the key is missing, and tell whether it was.
    static bool setDefaultInt(const std::string& key, int value);
    static bool setDefaultFloat(const std::string& key, float value);
    static bool setDefaultString(const std::string& key, const std::string& value);

    /// A missing key counts as 0. The sum stops at the limits of an int.
    static void addToInt(const std::string& key, int amount);

    static void remove(const std::string& key);
    static void clear();

    /// Writes pending changes now. After a failure they stay pending and are tried again.
    static bool save();

    /// Everything, as the JSON object that the file holds.
    static std::string toJson();
};

} // namespace platform
