/*
 * Reads the scene menu's template and the project file from the default content folder on each
 * call, and keeps the menu entries whose lowercased names the project lists.
 */
#include "play/game/showcase_scenes.h"

#include "game.h"
#include "platform/data/json.h"
#include "platform/storage/files.h"

#include <algorithm>

namespace game {

namespace {

platform::Json contentFile(const std::string& name) {
    const std::string path = AppSettings::defaultContentDir() + "/" + name;
    const std::optional<std::string> text = Files::read(path);
    // A missing file throws here, so it can't pass for an empty menu.
    if (!text) throw std::runtime_error("cannot read " + path);
    return platform::parseJson(*text, path);
}

} // namespace

std::vector<std::string> showcaseScenes() {
    const platform::Json menu = contentFile("templates/front/scene_terminal.json")["components"]["sceneLoadSystem"];
    const platform::Json projectScenes = contentFile("project.json")["scenes"];
    std::vector<std::string> scenes;
    for (const platform::Json& entry : menu["sceneInfoList"]) {
        std::string name = entry["Name"];
        // Taking unsigned char keeps std::tolower defined for bytes above 127, which a signed char
        // would pass as negatives.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // The match is exact against the lowercased name: "Garage" is kept, as "garage", only if
        // the project spells it "garage".
        if (std::find(projectScenes.begin(), projectScenes.end(), name) != projectScenes.end()) scenes.push_back(name);
    }
    return scenes;
}

} // namespace game
