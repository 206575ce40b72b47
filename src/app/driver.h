#pragma once

#include "platform/data/json.h"
#include "platform/scene/world.h"

#include <iosfwd>

namespace platform {

/// The words of a command after its name. A missing or malformed one throws, which answers the line with an error.
class CommandWords {
public:
    explicit CommandWords(std::string_view line) : remaining(line) {}

    /// The next word; one with blanks is written in double quotes.
    std::string word();
    float number();
    int integer();
    /// The position of the next word among `choices`.
    int choice(std::initializer_list<std::string_view> choices);
    /// The object that the next word is the path of.
    Ref<SceneObject> object();
    /// All that is left, as it was written.
    std::string rest();
    bool empty();

private:
    std::string_view remaining;
};

/// Plays the game from text commands; docs/driver.md lists them.
class Driver {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    /// Fills `answer`, or throws an exception whose message becomes the answer's "error".
    using Command = void (*)(Driver& driver, CommandWords& words, Json& answer);

    /// For a command whose last argument is the rest of the line.
    static constexpr int anyWords = -1;

    /// A line with more than `wordCount` words after the name is refused before the command runs.
    static bool addCommand(const char* name, int wordCount, Command command);

    explicit Driver(World& world) : world(world) {}

    /// A bad line gives {"ok": false}. Only a scene that fails to load throws.
    Json execute(std::string_view line);
    /// Answers line by line until `quit` or the end of input.
    void serve(std::istream& commands, std::ostream& answers);
    /// Runs frames, and draws the last one when there is a window.
    void step(int frames);

    World& world;

    struct Timing {
        double meanMs = 0;
        double worstMs = 0;
        double physicsMs = 0; ///< Mean per frame.
    } lastStep;
};

} // namespace platform

/// DRIVER_COMMAND("prefs", 0) { answer["prefs"] = ...; }
#define DRIVER_COMMAND(name, wordCount) PLATFORM_DRIVER_COMMAND(name, wordCount, PLATFORM_UNIQUE(command))
#define PLATFORM_DRIVER_COMMAND(name, wordCount, function)                                                             \
    static void function(::platform::Driver&, ::platform::CommandWords&, ::platform::Json&);                           \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(added) =                                                        \
        ::platform::Driver::addCommand(name, wordCount, function);                                                     \
    static void function([[maybe_unused]] ::platform::Driver& driver,                                                  \
                         [[maybe_unused]] ::platform::CommandWords& words, [[maybe_unused]] ::platform::Json& answer)
