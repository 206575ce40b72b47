/*
 * Gives tests components that write the callbacks they receive into one application-wide diary,
 * which a test then takes and compares. The callbacks share one noting method, which first adds
 * the line and then runs a one-shot reaction, so a test can act from inside a callback.
 */
#pragma once

#include "support/game_test.h"

#include <gmock/gmock.h>

namespace platform {

/// What the probes of a test have been through, in order.
struct Diary {
    std::vector<std::string> lines;

    static void note(std::string line) { appWide<Diary>().lines.push_back(std::move(line)); }
    // Leaves the diary empty, so the next take returns only what was noted in between.
    static std::vector<std::string> take() { return std::exchange(appWide<Diary>().lines, {}); }
};

/// Notes its callbacks as "name event", and then runs the test's reaction to that event.
class Probe : public Component {
public:
    struct Part {
        Ref<SceneObject> target;
        int count = 0;
    };

    Ref<SceneObject> target;
    Ref<Probe> partner;
    List<Shared<Part>> parts;
    Shared<Part> current;
    EventList onUsed;
    Event<float> onAmount;
    std::map<std::string, std::function<void()>> reactions;

    void note(const std::string& event);
    void ping() { note("ping"); }
    void take(float amount) { note("number " + numberText(amount)); }
    void take(Ref<SceneObject> other) { note("object " + other->name()); }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// The notes for steps and frames come only from this type, so passing time doesn't fill the diary
// of a plain probe.
class BusyProbe : public Probe {
    void onStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
};

// Differs from its base only in the ORDER(-1) of its registration.
class EarlyProbe : public Probe {};

class MoveProbe : public Probe {
    void onMoved() override { note("moved"); }
};

} // namespace platform
