#pragma once

#include "platform/scene/world.h"

#include <optional>

namespace bench {

/// A headless app with nothing loaded and an empty data folder, which goes with it.
class FreshApp {
public:
    explicit FreshApp(platform::AppSettings settings = {});
    ~FreshApp();

    /// Runs one frame of 1/60 s.
    void step();
    /// Throws when a fault was logged: the figures of a broken game mean nothing.
    void requireNoFault() const;

    std::optional<platform::World> world;

private:
    std::string dataDir;
};

} // namespace bench
