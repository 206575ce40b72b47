/*
 * Reads text commands line by line, runs each through a table filled by addCommand, and answers
 * with one line of JSON. CommandWords takes a line apart from front to back, so the order in which
 * a command reads its arguments is their order in the text. A bad argument is an exception that
 * execute turns into an error answer; a content error during a frame travels as SceneFailure and
 * ends the run.
 */
#include "app/driver.h"

#include "platform/scene/scene.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <map>

namespace platform {
namespace {

// The carriage return lets lines with Windows endings through.
constexpr std::string_view blanks = " \t\r";

struct KnownCommand {
    int wordCount;
    Driver::Command run;
};

std::map<std::string, KnownCommand>& allCommands() {
    // Built on first use, because DRIVER_COMMAND registers from static initializers, whose order
    // across source files is not fixed.
    static std::map<std::string, KnownCommand> commands;
    return commands;
}

template <class Number>
Number parseNumber(const std::string& word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used: "12x" fails, and so does "1.5" as an integer. The last test
    // refuses "inf" and "nan", which parse as floats.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(static_cast<double>(value)))
        throw std::invalid_argument(fmt::format("\"{}\" is not a fitting number", word));
    return value;
}

// Takes the words by value, so the command still reads them from the start. Too few arguments
// throw here as well, from word().
void refuseSurplus(CommandWords words, int count) {
    for (int i = 0; i < count; ++i)
        words.word();
    if (!words.empty()) throw std::invalid_argument("there are too many arguments; one with blanks goes in quotes");
}

/// A scene that fails to load leaves nothing to play, so it ends the run where a bad line does not.
struct SceneFailure {
    ContentError error;
};

} // namespace

bool CommandWords::empty() {
    // With nothing but blanks left the search gives npos, and the minimum then removes them all.
    remaining.remove_prefix(std::min(remaining.find_first_not_of(blanks), remaining.size()));
    return remaining.empty();
}

std::string CommandWords::word() {
    if (empty()) throw std::invalid_argument("an argument is missing");
    const bool quoted = remaining.starts_with('"');
    // Only a missing closing quote can give npos. For "a b" in quotes, end is 4: three characters
    // are taken from position 1, and five are removed.
    const auto end = quoted ? remaining.find('"', 1) : std::min(remaining.find_first_of(blanks), remaining.size());
    if (end == remaining.npos) throw std::invalid_argument("a quote is not closed");
    const std::string result(remaining.substr(quoted, end - quoted));
    remaining.remove_prefix(end + quoted);
    return result;
}

float CommandWords::number() { return parseNumber<float>(word()); }

int CommandWords::integer() { return parseNumber<int>(word()); }

int CommandWords::choice(std::initializer_list<std::string_view> choices) {
    const std::string chosen = word();
    const auto found = std::ranges::find(choices, chosen);
    if (found == choices.end()) throw std::invalid_argument(fmt::format("\"{}\" is not expected here", chosen));
    return static_cast<int>(found - choices.begin());
}

Ref<SceneObject> CommandWords::object() {
    const std::string path = word();
    const Ref<SceneObject> found = objectAtPath(path);
    if (!found) throw std::invalid_argument(fmt::format("there is no object \"{}\"", path));
    return found;
}

std::string CommandWords::rest() { return empty() ? "" : std::string(std::exchange(remaining, {})); }

bool Driver::addCommand(const char* name, int wordCount, Command command) {
    // A name already taken keeps its first command, and the result is false.
    return allCommands().emplace(name, KnownCommand{wordCount, command}).second;
}

Json Driver::execute(std::string_view line) {
    try {
        CommandWords words(line);
        const std::string name = words.word();
        const auto command = allCommands().find(name);
        if (command == allCommands().end())
            throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
        if (command->second.wordCount != anyWords) refuseSurplus(words, command->second.wordCount);
        Json answer = {{"ok", true}};
        command->second.run(*this, words, answer);
        return answer;
    } catch (const SceneFailure& failure) {
        // Leaves execute altogether; the handler below does not catch what is thrown here.
        throw failure.error;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::serve(std::istream& commands, std::ostream& answers) {
    // Quitting is tested before the read, so `quit` does not wait for another line. Invalid UTF-8
    // is replaced instead of throwing, and endl flushes each answer to the waiting reader.
    for (std::string line; !world.isQuitting() && std::getline(commands, line);)
        answers << execute(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

void Driver::step(int frames) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // The physics cost is a running total, so this step's share is the difference.
    const double physicsBefore = appWide<FrameCosts>().physicsMs;
    lastStep = {};
    for (int frame = 0; frame < frames && !world.isQuitting(); ++frame) {
        const auto begin = std::chrono::steady_clock::now();
        try {
            world.runFrame(frameSeconds);
        } catch (const ContentError& error) {
            throw SceneFailure{error};
        }
        const double took = Milliseconds(std::chrono::steady_clock::now() - begin).count();
        lastStep.meanMs += took / frames;
        lastStep.worstMs = std::max(lastStep.worstMs, took);
    }
    lastStep.physicsMs = (appWide<FrameCosts>().physicsMs - physicsBefore) / std::max(frames, 1);
    if (!appSettings().headless) world.draw();
}

} // namespace platform
