#pragma once

#include "platform/scene/app.h"

#include <string>
#include <vector>

namespace platform {

/// What has gone wrong since the app started.
struct Troubles {
    int faults = 0;
    int warnings = 0;
    /// Each different one once, as it was logged.
    std::vector<std::string> faultTexts;
    std::vector<std::string> warningTexts;
};

/// The running app: its objects, clock and app-wide state. There is one at a time, and everything goes with it.
class World {
public:
    explicit World(AppSettings settings);
    World(const World&) = delete;
    ~World();

    /// Replaces the scene at once. Throws ContentError.
    void openScene(const std::string& name);
    /// Runs one frame of that real length, without drawing. Throws ContentError when a change of scene fails.
    void runFrame(float realSeconds);
    /// Runs the drawing phase.
    void draw();

    bool isQuitting() const;
    int objectCount() const;
    const Troubles& troubles() const;
};

/// While one exists, whatever moved in the last physics step stands where it should be drawn in this frame.
/// Nothing but drawing may run meanwhile.
class DrawnPoses {
public:
    DrawnPoses();
    DrawnPoses(const DrawnPoses&) = delete;
    ~DrawnPoses();
};

} // namespace platform
