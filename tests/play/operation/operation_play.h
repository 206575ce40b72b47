#pragma once

#include "operation_bot.h"

#include "hud/markers/screen_objectives_system.h"
#include "hud/missions/objective_event_system.h"
#include "support/brightness.h"
#include "support/play_test.h"

namespace game {

class pauseOrResumePlayerControllerAndCameraSystem;

/// The operation from a fresh data folder, played by keys and mouse unless a test chooses another device.
class Operation : public PlayTest {
protected:
    Operation() {
        const auto start = std::chrono::steady_clock::now();
        openScene("operation");
        loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        bot.emplace(*world);
    }

    /// Plays with that device alone. Touch is a platform of its own, on which the operation opens afresh.
    void playBy(InputDevice chosen) {
        device = chosen;
        if (device == InputDevice::touch) {
            settings.touch = true;
            relaunch();
            openScene("operation");
        }
        bot.emplace(*world, device);
    }

    /// The mission on that object: the night shift on "Mission", then the getaway on "Getaway".
    static Ref<objectiveEventSystem> missionAt(const std::string& path) {
        return at(path)->get<objectiveEventSystem>();
    }
    /// How many of that mission's steps are done, in order.
    int stepsDone(const std::string& mission = "Mission") const { return missionAt(mission)->currentSubObjectiveIndex; }
    /// The objects that the screen's markers stand over.
    std::set<std::string> marked() const {
        std::set<std::string> names;
        for (const auto& entry : findComponent<screenObjectivesSystem>()->objectiveList)
            names.insert(entry->mapObject->name());
        return names;
    }
    /// The objects of that kind that the map, and with it the compass and the minimap, shows icons for.
    std::set<std::string> onTheMap(const std::string& kind) const;
    /// The step of that name, as that mission lists it.
    int stepNumber(const std::string& name, const std::string& mission = "Mission") const {
        const auto& steps = missionAt(mission)->objectiveInfoList;
        for (int index = 0; index < steps.size(); ++index)
            if (steps[index].Name == name) return index + 1;
        return -1;
    }
    /// Draws the frame for a look at it, and holds it to the budget of a frame on a mid-range phone.
    void picture(const std::string& name) {
        drive("shot {}operation_{}.png", testing::TempDir(), name);
        const Json stats = drive("stats");
        EXPECT_LE(stats["drawCalls"].get<int>(), maxDrawCalls) << name;
        EXPECT_LE(stats["triangles"].get<int>(), maxTriangles) << name;
        mostDrawCalls = std::max(mostDrawCalls, stats["drawCalls"].get<int>());
        mostTriangles = std::max(mostTriangles, stats["triangles"].get<int>());
    }
    static constexpr int maxDrawCalls = 150;
    static constexpr int maxTriangles = 100'000;
    int mostDrawCalls = 0;
    int mostTriangles = 0;

    /// From the start to inside the fence: the opening cut-in, the briefing, the handler's pistol and the gate.
    void getIn();
    /// On from inside the fence: the note's code at the keypad, the chest's key, the vault, and the save at its
    /// console, which ends the night shift and starts the getaway.
    void playToTheSave();
    /// Quits the game just saved at the vault's console, opens it again from the same data folder, chooses
    /// Continue on the title page, and sends the getaway's card away.
    void continueTheSavedGame();
    /// From the vault's console out of the strongroom by the releases of its doors, which leave an open door open.
    void leaveTheStrongroom();
    /// A step inside that door of the strongroom, in the middle of its doorway, where a player who walks up to the
    /// shut door stops; `wall` is the wall beside the door.
    static Vec3 aStepInside(const std::string& door, const std::string& wall);
    /// Walks a step inside that door and uses its release from there.
    void openByTheRelease(const std::string& door, const std::string& wall, const std::string& release);
    /// From the strongroom's door at a run along its front and up its west side, midway between it and the
    /// warehouse, to the warehouse's corner, and a wait there of `wait` seconds.
    void runUpTheWestSide(float wait);
    /// From the strongroom into the car by the gate, with the scout beside the player.
    void takeTheCar();
    /// From the strongroom to the driver's door of the car, and in.
    void getIntoTheCar();
    /// Whether the scout sits in the car. Seated, he moves below the car, and his path with him: take him before.
    static bool aboard(Ref<SceneObject> scout);
    /// Gives the scout that order ("Wait", "Follow") from the ally menu: F5, a click on the menu's row, and F5 again.
    void orderTheScout(const std::string& order);
    /// Out through the gate to the closing cut-in, and on through it.
    void driveOut();
    /// Plays the closing cut-in to its end, watching the mission's panel show the win.
    void watchTheWin(Ref<pauseOrResumePlayerControllerAndCameraSystem> closing, Ref<SceneObject> body);

    InputDevice device = InputDevice::keyboardAndMouse;
    std::optional<OperationBot> bot;
    double loadMs = 0;
};

} // namespace game
