#include "core/recipe.h"
#include "video/ogg_writer.h"
#include "video/sound_track.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

/// "recording" recipes: clips of the game itself, played through its driver and filmed a picture at a time, written as
/// videos/NAME.ogv. The game to run is named by the environment variable KORVANE_GAME. docs/videos.md explains them.
namespace bake::video {

namespace {

namespace fs = std::filesystem;

/// The game runs at 60 frames a second; a clip takes every n-th of them.
constexpr int gameFramesPerSecond = 60;

/// Driver commands: the setting up, then each input at its frame and a picture at every frame of the clip.
std::string driverScript(const Value& root, const fs::path& frames, int count, int gameFramesPerPicture) {
    std::string script;
    for (const Value& command : root.items("setup"))
        script += command.as<std::string>() + '\n';
    std::multimap<int, std::string> inputs;
    for (const Value& input : root.items("input")) {
        input.allowOnly({"at", "do"});
        inputs.emplace(int(std::lround(input.get<float>("at") * gameFramesPerSecond)), input.get<std::string>("do"));
    }
    for (int picture = 0, frame = 0; picture < count; ++picture) {
        for (int next = frame + gameFramesPerPicture; frame < next; ++frame) {
            for (auto [at, end] = inputs.equal_range(frame); at != end; ++at)
                script += at->second + '\n';
            script += "step 1\n";
        }
        script += "shot " + (frames / (std::to_string(picture) + ".png")).string() + '\n';
    }
    return script + "quit\n";
}

/// Runs the game on the script, headless, with a data folder of its own; fails on any command it refused.
void play(const Value& root, const std::string& script, const fs::path& work) {
    const char* game = std::getenv("KORVANE_GAME");
    if (!game) throw std::runtime_error("KORVANE_GAME names no game to record");
    std::ofstream(work / "script.txt") << script;
    const vec2 size = root.get<vec2>("size");
    const std::string command = "\"" + std::string(game) + "\" --headless --drive --seed 1 --size " +
                                std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + " --scene " +
                                root.get<std::string>("scene") + " --data-dir \"" + (work / "data").string() +
                                "\" < \"" + (work / "script.txt").string() + "\" > \"" +
                                (work / "answers.txt").string() + "\" 2> \"" + (work / "log.txt").string() + "\"";
    const int status = std::system(command.c_str());
    std::ifstream answers(work / "answers.txt");
    for (std::string line; std::getline(answers, line);)
        if (line.find("\"ok\":false") != std::string::npos) throw std::runtime_error("the game answered " + line);
    if (status != 0) throw std::runtime_error("the game failed; see " + (work / "log.txt").string());
}

Frame readPicture(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) throw std::runtime_error("cannot read " + file.string() + ": " + IMG_GetError());
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    Frame frame{rgb->w, rgb->h, {}};
    const auto* pixels = static_cast<const std::uint8_t*>(rgb->pixels);
    for (int row = 0; row < rgb->h; ++row)
        frame.rgb.insert(frame.rgb.end(), pixels + std::ptrdiff_t(row) * rgb->pitch,
                         pixels + std::ptrdiff_t(row) * rgb->pitch + std::ptrdiff_t(rgb->w) * 3);
    SDL_FreeSurface(rgb);
    return frame;
}

void recordVideo(Recipe& recipe) {
    const Value root = recipe.root();
    root.allowOnly({"kind", "scene", "size", "framesPerSecond", "seconds", "setup", "input", "sound"});
    const vec2 size = root.get<vec2>("size");
    if (size.x < 16 || size.y < 16 || size.x > 1920 || size.y > 1080) root["size"].fail("expected 16 to 1920 by 1080");
    const int framesPerSecond = root.get<int>("framesPerSecond");
    if (framesPerSecond < 1 || gameFramesPerSecond % framesPerSecond != 0)
        root["framesPerSecond"].fail("expected a rate that divides 60");
    const float seconds = root.get<float>("seconds");
    if (seconds <= 0) root["seconds"].fail("expected a positive length");

    const fs::path work = recipe.output("recordings/" + recipe.name());
    fs::remove_all(work);
    fs::create_directories(work / "frames");
    const int count = std::max(1, int(std::lround(seconds * framesPerSecond)));
    play(root, driverScript(root, work / "frames", count, gameFramesPerSecond / framesPerSecond), work);

    std::vector<Frame> frames;
    for (int picture = 0; picture < count; ++picture)
        frames.push_back(readPicture(work / "frames" / (std::to_string(picture) + ".png")));
    writeOgg(recipe.output("videos/" + recipe.name() + ".ogv"), frames, framesPerSecond, soundTrack(recipe, seconds));
    fs::remove_all(work);
}

const RecipeKind kind("recording", recordVideo);

} // namespace

} // namespace bake::video
