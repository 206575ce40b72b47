/*
 * Drives the app from the making of the World to its teardown. Each frame advances the Timeline,
 * then runs callbacks, due physics steps, sequences and registered phase tasks in a fixed order. A
 * requested change of scene waits until the destructions due in the frame are done. Phase tasks
 * and release functions register themselves in lists, so this code need not know who they belong
 * to.
 */
#include "platform/scene/world.h"

#include "platform/data/scene_reader.h"
#include "platform/scene/callback_queues.h"
#include "platform/scene/heap.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/pose_smoothing.h"
#include "platform/scene/scene_changes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/timeline.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

// At a stepLength of 0.02 s, 20 steps cover 0.4 s. If 1 s is due, the other 0.6 s is given up, so
// that slow steps cannot make each frame longer than the last.
constexpr int maxStepsPerFrame = 20;

struct PhaseTask {
    Phase phase;
    int order;
    std::string_view name;
    void (*run)();
};

// A static inside a function is made at the first call, so tasks can be registered while other
// globals are still being initialized.
std::vector<PhaseTask>& phaseTasks() {
    static std::vector<PhaseTask> tasks;
    return tasks;
}

std::vector<void (*)()>& appWideReleases() {
    static std::vector<void (*)()> releases;
    return releases;
}

struct QuitRequest {
    bool made = false;
};

void runPhase(Phase phase) {
    for (const PhaseTask& task : phaseTasks())
        if (task.phase == phase) guarded(nullptr, task.name.data(), task.run);
}

void tellLiveComponents(const char* doing, auto&& call) {
    // Each one is tested just before its call, since the call to an earlier one may have ended it.
    for (Ref<Component> component : findAllComponents(listingOf<Component>))
        if (component && component->isLive()) guarded(component.get(), doing, [&] { call(*component); });
}

void runDueSteps() {
    auto& time = appWide<Timeline>();
    auto& smoothing = appWide<PoseSmoothing>();
    for (int count = 0; count < maxStepsPerFrame && time.beginStep(); ++count) {
        smoothing.beginStep();
        appWide<CallbackQueues>().runSteps();
        runPhase(Phase::simulation);
        appWide<Scheduler>().resumeAfterStep();
        smoothing.endStep();
        time.inStep = false;
    }
    time.skipDueSteps();
}

} // namespace

bool addPhaseTask(Phase phase, int order, const char* name, void (*task)()) {
    phaseTasks().push_back({phase, order, name, task});
    // Sorted by order and then by name, so that the order of running does not depend on which task
    // was registered first.
    std::ranges::sort(phaseTasks(), {}, [](const PhaseTask& one) { return std::pair(one.order, one.name); });
    return true;
}

void detail::keepAppWide(void (*release)()) { appWideReleases().push_back(release); }

AppSettings& appSettings() { return appWide<AppSettings>(); }

void quitApp() { appWide<QuitRequest>().made = true; }

void setAppFocus(bool focused) {
    tellLiveComponents("onFocus", [&](Component& component) { component.onFocus(focused); });
}

World::World(AppSettings settings) {
    preferLargeHeapPages();
    appSettings() = std::move(settings);
    Files::sweepTemporaries();
}

World::~World() {
    tellLiveComponents("onQuit", [](Component& component) { component.onQuit(); });
    appWide<Lifecycle>().destroyScene(true);
    appWide<Lifecycle>().releaseEverything();
    // Newest first, and each is taken off the list before it runs, so that a release which
    // registers another has that one run too.
    for (auto& releases = appWideReleases(); !releases.empty();) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
}

void World::openScene(const std::string& name) {
    auto& lifecycle = appWide<Lifecycle>();
    lifecycle.destroyScene(false);
    appWide<SceneChanges>().current = name;
    appWide<Timeline>().loadedAt = appWide<Timeline>().scaled;
    readScene(name);
    // Waits until the whole scene has been read, so that what wakes up can find the objects that
    // were read after it.
    lifecycle.awakenRoots();
    runPhase(Phase::sceneLoaded);
}

void World::runFrame(float realSeconds) {
    auto& queues = appWide<CallbackQueues>();
    auto& scheduler = appWide<Scheduler>();
    auto& lifecycle = appWide<Lifecycle>();

    appWide<Timeline>().beginFrame(realSeconds);
    queues.runStarts();
    runDueSteps();
    runPhase(Phase::input);
    runPhase(Phase::pointers);
    queues.runFrames();
    scheduler.resumeInFrame();
    queues.runStarts();
    runPhase(Phase::animation);
    queues.runLateFrames();
    scheduler.resumeAtEndOfFrame();
    lifecycle.destroyDue();
    // Comes after the frame's callbacks and sequences, so that none of them has the scene replaced
    // between two of its calls.
    if (const auto next = appWide<SceneChanges>().takeDue()) openScene(*next);
    lifecycle.emptyGraveyard();
    runPhase(Phase::effects);
}

void World::draw() {
    const DrawnPoses drawn;
    runPhase(Phase::drawing);
}

bool World::isQuitting() const { return appWide<QuitRequest>().made; }

int World::objectCount() const {
    return std::ranges::count_if(appWide<Lifecycle>().objects, [](const auto& entry) {
        return static_cast<SceneObject*>(entry.second)->isInScene();
    });
}

const Troubles& World::troubles() const { return appWide<Troubles>(); }

} // namespace platform
