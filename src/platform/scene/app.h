#pragma once

// What belongs to the running app as a whole.

#include <cstdint>
#include <string>
#include <vector>

#define PLATFORM_JOIN(a, b) a##b
#define PLATFORM_NUMBERED(name, number) PLATFORM_JOIN(name, number)
#define PLATFORM_UNIQUE(name) PLATFORM_NUMBERED(name, __COUNTER__)

namespace platform {

/// The one build that we make is a release build: cheats and placeholder texts that hang on this stay off.
inline constexpr bool debugBuild = false;

struct AppSettings {
    /// Searched in order. Tests put folders of their own in front.
    std::vector<std::string> contentDirs = {defaultContentDir()};
    std::string bakedDir = defaultBakedDir();
    std::string dataDir; ///< The persistent data folder.

    int screenWidth = 1280; ///< Pixels; follows the window.
    int screenHeight = 720;
    bool fullscreen = false;
    bool touch = false;   ///< Behave as a touch platform.
    bool headless = true; ///< No window and no sound device.
    bool driven = true;   ///< Time moves only when told to, so background work should take a fixed number of frames.
    std::uint64_t seed = 0;

    static std::string defaultContentDir();
    static std::string defaultBakedDir();
};

AppSettings& appSettings();

/// Ends the app after this frame, as closing the window does.
void quitApp();
/// Tells every live component that the window gained or lost the focus.
void setAppFocus(bool focused);

namespace detail {
void keepAppWide(void (*release)());
template <class T>
inline T* appWideInstance = nullptr;
} // namespace detail

/// The running app's only T, made on first use. It outlives all objects and goes with the app, last made first, so
/// that a test starts clean. This is where class-wide state lives, in place of `static` variables.
template <class T>
T& appWide() {
    T*& instance = detail::appWideInstance<T>;
    if (!instance) {
        instance = new T();
        detail::keepAppWide([] {
            delete detail::appWideInstance<T>;
            detail::appWideInstance<T> = nullptr;
        });
    }
    return *instance;
}

/// Figures for the driver's statistics, which the systems keep up to date in `appWide<FrameCosts>()`.
struct FrameCosts {
    double physicsMs = 0; ///< Spent inside the solver since the app started.
    int drawCalls = 0;    ///< Of the last drawing, all passes.
    int triangles = 0;
};

/// The points of a frame at which the platform's systems run.
enum class Phase {
    simulation, ///< In each physics step, after the step callbacks.
    input,
    pointers,   ///< Before the frame callbacks.
    animation,  ///< After frame callbacks, sequences and delayed calls; before the late callbacks.
    effects,    ///< After the late callbacks, destruction and scene change: layout, particles, sound, visibility.
    drawing,    ///< Only with a window; poses are smoothed meanwhile.
    sceneLoaded ///< Not every frame: after a scene's creation callbacks, before any of its start callbacks.
};

bool addPhaseTask(Phase phase, int order, const char* name, void (*task)());

} // namespace platform

/// Runs `appWide<System>().method()` in that phase of every frame; a lower `order` runs earlier.
#define PHASE_TASK(phase, order, System, method)                                                                       \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(phaseTask) = ::platform::addPhaseTask(                          \
        ::platform::Phase::phase, order, #System "::" #method, [] { ::platform::appWide<System>().method(); })
