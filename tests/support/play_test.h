#pragma once

#include "app/driver.h"
#include "support/game_test.h"

namespace platform {

/// Plays through the driver, as a tool outside the game would.
class PlayTest : public GameTest {
protected:
    /// Runs a driver command that must succeed: drive("mouse at {} {}", x, y).
    template <class... Args>
    Json drive(fmt::format_string<Args...> command, Args&&... args) {
        return driveLine(fmt::format(command, std::forward<Args>(args)...));
    }
    Json driveLine(const std::string& line);
    /// Runs a command that may fail.
    Json tryLine(const std::string& line);

    /// Holds a key for some frames, then releases it and steps once more.
    void press(const std::string& key, int frames = 1);
    /// Holds a key for that long, then releases it and steps once more.
    void hold(const std::string& key, float seconds);
    /// Taps the widget at that path.
    void tap(const std::string& path);
};

} // namespace platform
