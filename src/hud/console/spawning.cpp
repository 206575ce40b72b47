/*
 * Handles the console's spawn command and lists what it can make. spawnObject takes the lowered
 * line from previousTextWritten, separates name and count, looks the name up in the templates
 * manager and clones the match around spawnPosition. Both commands call templates() first, since
 * they then use mainTemplatesManager directly.
 */
#include "devices/editor/templates_manager.h"
#include "hud/console/console_mode.h"
#include "hud/console/console_text.h"
#include "platform/ui/text/translation.h"

namespace game {

namespace {

/// A typed count beyond this makes this many, so that a slip of the finger cannot stall the game.
constexpr int maxCopiesAtOnce = 50;

constexpr const char* unknownObject = "That object doesn't exist";

} // namespace

Ref<templatesManager> consoleMode::templates() {
    // A search that finds nothing is repeated on the next call, so a manager that appears later is
    // still picked up.
    if (!mainTemplatesManager) mainTemplatesManager = findComponent<templatesManager>();
    return mainTemplatesManager;
}

/// The line is the command word, the name and the count: "spawn crate 3".
void consoleMode::spawnObject() {
    if (!templates()) {
        createNewCommandText(Translation::of(unknownObject));
        return;
    }
    std::string rest = console::withoutAll(previousTextWritten, "spawn");
    if (rest.empty()) return;
    const std::vector<std::string> pieces = console::digitPieces(rest);
    for (const std::string& piece : pieces)
        if (const auto number = console::wholeNumber(piece)) logInfo(std::to_string(*number));
    // The count is the last piece, so it has to end the line: " crate 3" splits into "" and "3".
    // Without digits at the end the count is 0 and nothing is made.
    const int count = console::wholeNumber(pieces.back()).value_or(0);

    // What is left are the blanks about the name.
    rest = console::withoutAll(rest, std::to_string(count));
    // At least one character must stand between the two blanks. For "spawn crate 3" the rest is
    // now " crate ", 7 characters long, and the 5 from index 1 are "crate".
    if (rest.size() < 3) return;
    const std::string name = rest.substr(1, rest.size() - 2);
    logInfo(name);

    Ref<SceneObject> found;
    // Kept apart from found, so that a listed template with no object ends quietly instead of
    // being reported as unknown. The first entry with the name wins.
    bool known = false;
    for (const templatesManager::templateTypeInfo& type : mainTemplatesManager->templateTypeInfoList) {
        for (const templatesManager::templateInfo& entry : type.templateInfoList) {
            if (known || console::lowered(entry.Name) != name) continue;
            known = true;
            found = entry.templateSceneObject;
        }
    }
    if (!known) {
        createNewCommandText(Translation::of(unknownObject));
        return;
    }
    if (!found) return;
    if (count > maxCopiesAtOnce) logWarning("spawn makes at most " + std::to_string(maxCopiesAtOnce) + " at once");
    // Each copy gets its own random offset within maxRadiusToInstantiate; a count of 80 makes 50
    // copies.
    for (int copy = 0; copy < std::min(count, maxCopiesAtOnce); ++copy)
        spawnSceneObject(found, spawnPosition->position() + Random().insideUnitSphere() * maxRadiusToInstantiate,
                         spawnPosition->rotation());
}

void consoleMode::spawnSceneObject(Ref<SceneObject> objectToSpawn, Vec3 position, Quat rotation) {
    clone(objectToSpawn, position, rotation);
}

// Prints one line per template name. Without a templates manager it prints nothing, where
// spawnObject shows a message.
void consoleMode::showSpawnObjectsList() {
    if (!templates()) return;
    for (const templatesManager::templateTypeInfo& type : List(mainTemplatesManager->templateTypeInfoList))
        for (const templatesManager::templateInfo& entry : type.templateInfoList)
            createNewCommandText(entry.Name);
}

} // namespace game
