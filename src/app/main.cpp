/*
 * Reads the command line, creates the data folder and the world, opens the first scene or the one
 * asked for, and then hands over control. A driven run takes its frames from commands on standard
 * input; any other runs against the clock, at no more than about 60 frames a second. Exceptions
 * that reach main are logged on one line and give a failing exit code.
 */
#include "app/driver.h"
#include "platform/render/window.h"
#include "platform/scene/scene.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

using namespace platform;

namespace {

struct Options {
    AppSettings settings{.headless = false, .driven = false};
    std::string scene;
};

// An empty XDG_DATA_HOME counts as unset. Without HOME either, the folder lies below the working
// directory.
std::string defaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/korvane";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/korvane";
}

void readSize(const std::string& text, AppSettings& settings) {
    constexpr int smallest = 16, largest = 8192;
    int& width = settings.screenWidth;
    int& height = settings.screenHeight;
    char extra = 0;
    // The extra character catches a tail: "1280x720" fills two values and passes, "1280x720p"
    // fills three and is refused, as is "1280x" with one. Five digits at most keep the numbers
    // within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || std::min(width, height) < smallest ||
        std::max(width, height) > largest)
        throw std::invalid_argument("--size takes a width and a height in pixels, such as 1280x720");
}

/// Nothing when only the help was asked for.
std::optional<Options> readOptions(int argc, char** argv) {
    Options options;
    AppSettings& settings = options.settings;
    // Set before parsing, so that it stands when --data-dir is absent.
    settings.dataDir = defaultDataDir();
    std::string size;
    // Optional, so that `--seed 0` differs from no seed at all.
    std::optional<std::uint64_t> seed;

    CLI::App parser("Korvane: rope over the rooftops, then fight.");
    parser.add_option("--scene", options.scene, "Start in this scene instead of the first");
    parser.add_option("--data-dir", settings.dataDir, "The folder for preferences and saved files");
    parser.add_flag("--touch", settings.touch, "Behave as a touch platform; the mouse stands in for a finger");
    parser.add_option("--size", size, "Window size, by default 1280x720");
    parser.add_flag("--fullscreen", settings.fullscreen, "Fill the screen");
    parser.add_option("--seed", seed, "Seed of the random source");
    parser.add_flag("--headless", settings.headless, "No window and no sound device");
    parser.add_flag("--drive", settings.driven, "Take commands on standard input; time moves only by `step`");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return std::nullopt;
    }
    if (!size.empty()) readSize(size, settings);
    // A driven run is repeatable unless told otherwise.
    settings.seed = seed.value_or(settings.driven ? 0 : std::random_device()());
    return options;
}

void runInRealTime(World& world) {
    using Wall = std::chrono::steady_clock;
    constexpr auto shortestFrame = std::chrono::nanoseconds(1'000'000'000 / 60);
    // One frame back, so that the first frame gets a normal duration and not zero.
    auto previous = Wall::now() - shortestFrame;
    auto due = Wall::now();
    while (!world.isQuitting()) {
        std::this_thread::sleep_until(due);
        const auto now = Wall::now();
        // Lateness is not made up for. Due at 100 ms and awake at 101, the next frame is due at
        // 116.7; awake at 130, it is due at 130, at once, but no burst of missed frames follows.
        due = std::max(due + shortestFrame, now);
        // The exchange stores this frame's start as it hands out the last one's, so the time spent
        // running and drawing counts in the next duration.
        world.runFrame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        if (!appSettings().headless) world.draw();
    }
}

void run(const Options& options) {
    // Creates missing parent folders too, and accepts a folder that is already there.
    std::filesystem::create_directories(options.settings.dataDir);
    World world(options.settings);
    if (!options.settings.headless) Window::open();
    world.openScene(options.scene.empty() ? Scenes::nameAt(0) : options.scene);
    if (options.settings.driven)
        Driver(world).serve(std::cin, std::cout);
    else
        runInRealTime(world);
}

} // namespace

int main(int argc, char** argv) {
    try {
        // No options means that the help was printed, which counts as success.
        if (const auto options = readOptions(argc, argv)) run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::string reason = error.what();
        std::ranges::replace(reason, '\n', ' '); // It may quote a name or a key.
        logInfo(reason);
        return EXIT_FAILURE;
    }
}
