#include "people/clip.h"

#include "people/gait.h"
#include "people/timeline.h"

#include <optional>

namespace bake::people {
namespace {

/// Keys at multiples of 0.02 s fall exactly on a frame, so a blow is stored at its full stretch.
constexpr float framesPerSecond = 50;

/// A clip that is "like" another takes that one's recipe, with its own entries laid over it.
Json withInherited(const Json& recipe, const Json& clips) {
    if (!recipe.contains("like")) return recipe;
    Json result = withInherited(named(clips, recipe["like"], "clip"), clips);
    result.merge_patch(recipe);
    return result;
}

std::vector<ClipEvent> readEvents(const Json& recipe, float length) {
    std::vector<ClipEvent> events;
    for (const Json& event : recipe.value("events", Json::array())) {
        events.push_back({event.at(0), event.at(1), event.size() > 2 ? event[2] : Json()});
        if (events.back().time > length) throw std::runtime_error("event after the end: " + event.dump());
    }
    return events;
}

/// Of a rotation's two spellings, keeps the one nearer the frame before, so that any player blends the short way.
void keepRotationsClose(std::vector<Frame>& frames) {
    for (size_t i = 1; i < frames.size(); ++i)
        for (int bone = 0; bone < BoneCount; ++bone)
            if (glm::dot(frames[i - 1].rotations[bone], frames[i].rotations[bone]) < 0) frames[i].rotations[bone] *= -1;
}

Clip makeClip(const std::string& name, const Json& recipe, const Json& poses) {
    Value(recipe, "").allowOnly({"like", "keys", "loop", "gait", "mirror", "events"});
    const bool loops = recipe.value("loop", recipe.contains("gait"));
    const Timeline timeline(recipe.at("keys"), poses, loops);
    Clip clip{name, timeline.length(), loops, {}, readEvents(recipe, timeline.length())};
    std::optional<Gait> gait;
    if (recipe.contains("gait")) gait.emplace(recipe["gait"], clip.length);

    const int steps = std::max(1, int(std::lround(clip.length * framesPerSecond)));
    for (int step = 0; step <= steps; ++step) {
        const float time = clip.length * float(step) / float(steps);
        Pose pose = timeline.at(time);
        if (recipe.value("mirror", false)) pose = pose.mirrored();
        if (gait) gait->apply(pose, time);
        clip.frames.push_back(solve(pose));
    }
    keepRotationsClose(clip.frames);
    return clip;
}

} // namespace

std::vector<Clip> makeClips(const Json& set) {
    const Json& poses = set.at("poses");
    const Json& recipes = set.at("clips");
    std::vector<Clip> clips;
    for (const auto& [name, recipe] : recipes.items()) {
        try {
            clips.push_back(makeClip(name, withInherited(recipe, recipes), poses));
        } catch (const std::exception& error) {
            throw std::runtime_error("clip \"" + name + "\": " + error.what());
        }
    }
    return clips;
}

} // namespace bake::people
