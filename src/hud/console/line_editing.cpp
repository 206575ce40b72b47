/*
 * Turns key names into an edited input line and keeps the console's printed lines scrolled to the
 * newest. A key either edits currentTextWritten directly or leaves its text in originalKeyPressed,
 * which the last branch of checkKeyPressed appends; history and tab completion use that same route
 * by clearing the line and putting a whole command there. Entered text is handed to
 * checkCurrentCommand. Printed lines are clones of the input line, and numberOfLines, which counts
 * them, sets the scroll offset.
 */
#include "hud/console/console_mode.h"
#include "hud/console/console_text.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace game {

using console::lowered;

void consoleMode::checkKeyPressed(const std::string& keyPressed) {
    const std::string key = lowered(keyPressed);
    if (!allowedKeysList.contains(key)) return;
    currentKeyPressed = key;
    originalKeyPressed = keyPressed;
    // Digit keys arrive under names such as "Alpha3", of which only the last character, "3", is
    // text.
    if (key.find("alpha") != std::string::npos) originalKeyPressed = keyPressed.substr(keyPressed.size() - 1);

    // This must run before the branches below: it replaces the key's name in originalKeyPressed
    // with the recalled line, which the last branch then appends. Case is folded there too, so
    // "Spawn Crate" comes back as "spawn crate" without caps lock.
    if (key == "uparrow" || key == "downarrow") recallHistory(key == "uparrow");
    if (key == "tab") {
        if (currentTextWritten.empty() || !completeCommand()) return;
    } else {
        // Any allowed key but tab ends the cycle, so the next tab searches for the text as it then
        // stands.
        resetAutocompleteParameters();
    }

    if (key == "space") {
        currentTextWritten += " ";
    } else if (isDeleteKey(key)) {
        if (!currentTextWritten.empty()) currentTextWritten.pop_back();
    } else if (key == "enter" || key == "return") {
        showInputLine();
        // spawnObject reads its arguments from this lowered copy, so it is stored before the
        // command is checked and the line cleared.
        previousTextWritten = lowered(currentTextWritten);
        checkCurrentCommand(currentTextWritten);
        currentTextWritten.clear();
    } else if (key == "capslock" || key == "leftshift") {
        capsLockActivated = !capsLockActivated;
        return;
    } else {
        currentTextWritten += capsLockActivated ? console::uppered(originalKeyPressed) : lowered(originalKeyPressed);
    }
    showInputLine();
    scrollToLastLine();
}

/// The first arrow after a line was entered recalls that line; later ones walk the history, stopping at its ends.
void consoleMode::recallHistory(bool up) {
    if (previousCommandList.empty()) {
        // Without this the key's own name, "uparrow" or "downarrow", would be appended to the line
        // as text.
        originalKeyPressed.clear();
        return;
    }
    if (arrowKeyPressed) {
        // The index stays within the list: with three entries, down at 2 stays at 2 and up at 0
        // stays at 0.
        previousCommandListIndex = up ? std::max(previousCommandListIndex - 1, 0)
                                      : std::min(previousCommandListIndex + 1, previousCommandList.size() - 1);
    }
    arrowKeyPressed = true;
    logInfo("index " + std::to_string(previousCommandListIndex));
    currentTextWritten.clear();
    originalKeyPressed = previousCommandList[previousCommandListIndex];
}

namespace {

bool completes(const consoleMode::commandInfo& command, const std::string& search) {
    return command.Name.size() >= search.size() && lowered(command.Name).starts_with(lowered(search));
}

bool takesParameters(const consoleMode::commandInfo& command) {
    return command.containsAmount || command.containsBool || command.containsName;
}

} // namespace

/// Each tab takes the next command that starts with what was typed, and after the last one the first again. False
/// when none does.
bool consoleMode::completeCommand() {
    // The text first typed is kept as the search for the whole cycle, because currentTextWritten
    // holds a full command name after the first tab and would match little else. If commands 2 and
    // 5 match "sp", the first tab finds 2, the second starts at 3 and finds 5, and the third
    // starts at 0 again.
    const std::string search =
        currentAutocompleteCommandFound.empty() ? currentTextWritten : currentAutocompleteCommandFound;
    const int from = autocompletingCommand ? currentAutocompleteCommandIndex + 1 : 0;
    int found = -1;
    for (int index = from; index < commandInfoList.size() && found < 0; ++index)
        if (completes(commandInfoList[index], search)) found = index;
    if (found < 0) return false;

    const commandInfo& command = commandInfoList[found];
    // The trailing blank lets the parameter be typed straight after the completed name.
    originalKeyPressed = command.Name + (takesParameters(command) ? " " : "");
    if (currentAutocompleteCommandFound.empty()) currentAutocompleteCommandFound = search;
    currentAutocompleteCommandIndex = found;
    currentTextWritten.clear();
    logInfo("completing " + search + " with " + std::to_string(found));
    bool laterOneCompletes = false;
    for (int index = found + 1; index < commandInfoList.size(); ++index)
        laterOneCompletes = laterOneCompletes || completes(commandInfoList[index], search);
    // True only while a later match exists, so the next search either has something to find after
    // this index or starts over from 0.
    autocompletingCommand = laterOneCompletes;
    return true;
}

void consoleMode::resetAutocompleteParameters() {
    autocompletingCommand = false;
    currentAutocompleteCommandIndex = 0;
    currentAutocompleteCommandFound.clear();
}

void consoleMode::showInputLine() { currentConsoleCommandText->setText("> " + currentTextWritten); }

// The output.

void consoleMode::createNewCommandText(const std::string& content) {
    if (content.empty()) return;
    const Ref<SceneObject> line =
        clone(currentConsoleCommandText->object, Vec3::zero, Quat::identity, commandTextParent);
    line->setLocalScale(Vec3::one);
    line->get<Text>()->setText(content);
    commandTextSceneObjectList.add(line);
    // The new clone joins the same parent, so the input line is moved back to the last place,
    // below the output.
    currentConsoleCommandText->object->setSiblingIndex(commandTextParent->children().size() - 1);
    currentConsoleCommandText->setText(">");
    ++numberOfLines;
    scrollToLastLine();
}

// The content moves up by one spacing for each printed line: 3 lines at a spacing of 20 give an
// offset of 60.
void consoleMode::scrollToLastLine() { setScrollRectPosition(Vec3::up * (lineSpacingAmount * numberOfLines)); }

void consoleMode::setScrollRectPosition(Vec3 position) {
    // Only one scroll runs at a time. One stopped during its wait leaves vertical off, and its
    // successor turns it on again.
    scrolling.stop();
    scrolling = startSequence(scrollTo(position));
}

/// The view would fight the move while it scrolls by itself.
Sequence consoleMode::scrollTo(Vec3 position) {
    commandListScrollRect->vertical = false;
    commandTextParent->setLocalPosition(position);
    co_await seconds(0.01f);
    commandListScrollRect->vertical = true;
}

// Removes the printed lines and the command history together. The input line is not in
// commandTextSceneObjectList, so it survives as the template for later clones.
void consoleMode::clearCommandList() {
    for (const Ref<SceneObject>& line : commandTextSceneObjectList)
        if (line) destroy(line);
    commandTextSceneObjectList.clear();
    numberOfLines = 0;
    setScrollRectPosition(Vec3::zero);
    previousCommandList.clear();
    previousCommandListIndex = 0;
}

} // namespace game
