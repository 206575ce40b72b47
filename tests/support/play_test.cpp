/*
 * Turns a test's calls into driver command lines and the frames between them, and makes a refused
 * command throw.
 */
#include "support/play_test.h"

namespace platform {

// Each line gets a new driver, so a key held across lines cannot depend on the driver object.
Json PlayTest::tryLine(const std::string& line) { return Driver(*world).execute(line); }

Json PlayTest::driveLine(const std::string& line) {
    Json answer = tryLine(line);
    if (answer["ok"] != true) throw std::runtime_error(line + ": " + answer["error"].get<std::string>());
    return answer;
}

void PlayTest::press(const std::string& key, int frames) {
    drive("key {} down", key);
    step(frames);
    drive("key {} up", key);
    step();
}

void PlayTest::hold(const std::string& key, float seconds) {
    drive("key {} down", key);
    stepSeconds(seconds);
    drive("key {} up", key);
    step();
}

void PlayTest::tap(const std::string& path) { drive("tap \"{}\"", path); }

} // namespace platform
