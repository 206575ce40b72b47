/*
 * Builds a world around a temporary folder of its own, runs it a frame at a time and turns a
 * logged fault into an exception.
 */
#include "fresh_app.h"

#include "app/driver.h"

#include <cstdlib>
#include <filesystem>

namespace bench {

FreshApp::FreshApp(platform::AppSettings settings)
    : dataDir(std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX") {
    if (!mkdtemp(dataDir.data())) throw std::runtime_error("no temporary folder can be made");
    settings.dataDir = dataDir;
    settings.contentDirs.push_back(BENCH_CONTENT_DIR);
    world.emplace(settings);
}

FreshApp::~FreshApp() {
    // The world must go before the folder that its settings name.
    world.reset();
    std::filesystem::remove_all(dataDir);
}

void FreshApp::step() { world->runFrame(platform::Driver::frameSeconds); }

void FreshApp::requireNoFault() const {
    if (world->troubles().faults > 0) throw std::runtime_error(world->troubles().faultTexts.front());
}

} // namespace bench
