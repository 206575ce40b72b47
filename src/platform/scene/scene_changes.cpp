/*
 * Holds at most one pending change of scene and hands its name over when it falls due. A request
 * sets the name, the frames to wait and a fresh SceneLoad; takeDue then counts down and reports
 * progress through it.
 */
#include "platform/scene/scene_changes.h"

#include "platform/data/content.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/project.h"

namespace platform {
namespace {

/// Scenes open within one frame. A background load only spreads its progress out, so that a bar can be seen to move.
constexpr int backgroundFrames = 6;
constexpr float readyProgress = 0.9f;

} // namespace

Shared<SceneLoad> SceneChanges::request(const std::string& name, int framesToTake) {
    // Checked before anything is written, so a bad name leaves a pending request as it was.
    if (!Scenes::exists(name)) throwFault(fmt::format("there is no scene \"{}\"", name));
    wanted = name;
    framesLeft = framesToTake;
    return load = Shared<SceneLoad>::make();
}

std::optional<std::string> SceneChanges::takeDue() {
    if (!load) return std::nullopt;
    if (framesLeft > 0) {
        // Dividing by the frames still left makes even steps: 0 to 0.15 with 6 left, then to 0.30
        // with 5 left.
        load->progress = lerp(load->progress, readyProgress, 1.0f / framesLeft--);
        return std::nullopt;
    }
    // A held load stays pending and is asked again at the next call.
    if (!load->allowActivation) return std::nullopt;
    *std::exchange(load, nullptr) = {.progress = 1, .done = true};
    return wanted;
}

void Scenes::load(const std::string& name) { appWide<SceneChanges>().request(name, 0); }

Shared<SceneLoad> Scenes::loadInBackground(const std::string& name) {
    return appWide<SceneChanges>().request(name, backgroundFrames);
}

const std::string& Scenes::currentName() { return appWide<SceneChanges>().current; }

int Scenes::currentIndex() { return project().scenes.indexOf(currentName()); }

std::string Scenes::nameAt(int index) { return project().scenes[index]; }

int Scenes::count() { return project().scenes.size(); }

bool Scenes::exists(const std::string& name) { return findContent("scenes/" + name + ".json").has_value(); }

void Scenes::keep(Ref<SceneObject> root) { appWide<Lifecycle>().keep(*root); }

} // namespace platform
