#include "hud/console/console_mode.h"
#include "hud/console/console_text.h"
#include "platform/ui/text/translation.h"

namespace game {

using console::lowered;

namespace {

bool takesParameters(const consoleMode::commandInfo& command) {
    return command.containsAmount || command.containsBool || command.containsName;
}

/// What a line gives a command, and whether it gives what the command takes.
struct Parameters {
    bool right = true;
    int amount = 0;
    bool value = false;
    std::string name;
};

/// A name command takes no number at all.
void readName(Parameters& read, const std::string& line, const std::string& word) {
    read.name = console::withoutAll(line, word + " ");
    read.right = !read.name.empty();
    if (!read.right) return;
    for (const std::string& piece : console::digitPieces(line))
        if (console::wholeNumber(piece)) read.right = false;
}

/// The number ends the line. Taken out of the name, it leaves the blank before it, which goes too.
void readAmount(Parameters& read, const std::string& line, bool withName) {
    const std::vector<std::string> pieces = console::digitPieces(line);
    bool anyNumber = false;
    for (const std::string& piece : pieces) {
        if (const auto number = console::wholeNumber(piece)) {
            logInfo(std::to_string(*number));
            anyNumber = true;
        }
    }
    read.amount = console::wholeNumber(pieces.back()).value_or(0);
    read.right = anyNumber;
    if (!withName) return;
    read.name = console::withoutAll(read.name, std::to_string(read.amount));
    // "give 5" names nothing: there is no blank left to cut.
    if (read.name.empty())
        read.right = false;
    else
        read.name.pop_back();
}

void readBool(Parameters& read, const std::string& line) {
    read.value = line.find("true") != std::string::npos;
    read.right = read.value || line.find("false") != std::string::npos;
    logInfo(read.value ? "True" : "False");
}

} // namespace

bool consoleMode::checkCurrentCommand(const std::string& currentCommand) {
    if (currentCommand.empty()) {
        createNewCommandText("> ");
        return false;
    }
    previousCommandList.add(currentCommand);
    previousCommandListIndex = previousCommandList.size() - 1;
    arrowKeyPressed = false;
    resetAutocompleteParameters();
    createNewCommandText("> " + currentCommand);
    const std::string line = lowered(currentCommand);

    const int index = matchingCommand(line);
    if (index < 0) {
        createNewCommandText(Translation::of(incorrectCommandMessage));
        return false;
    }
    return runCommand(commandInfoList[index], line);
}

/// A command that takes parameters matches wherever its word occurs in the line.
int consoleMode::matchingCommand(const std::string& line) const {
    return commandInfoList.indexWhere([&](const commandInfo& command) {
        const std::string word = lowered(command.Name);
        return word == line || (takesParameters(command) && line.find(word) != std::string::npos);
    });
}

/// A copy of the command, since its events may change the table.
bool consoleMode::runCommand(commandInfo command, const std::string& line) {
    const std::string word = lowered(command.Name);
    Parameters read;
    if (command.containsName) readName(read, line, word);
    if (command.containsAmount) readAmount(read, line, command.containsName);
    if (command.containsBool) readBool(read, line);
    if (!read.right) {
        createNewCommandText(Translation::of(command.incorrectParametersText));
        return false;
    }
    if (command.eventSendValues) {
        if (command.containsAmount) command.eventToCallAmount(static_cast<float>(read.amount));
        if (command.containsBool) command.eventToCallBool(read.value);
        logInfo(read.name);
        if (command.containsName) command.eventToCallName(read.name);
    } else if (command.eventToCall.wiredCount() > 0 || !command.eventToCall.empty()) {
        command.eventToCall();
    }
    createNewCommandText(Translation::of(command.commandExecutedText));
    return true;
}

} // namespace game
