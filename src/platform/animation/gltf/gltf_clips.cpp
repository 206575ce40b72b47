/*
 * Turns each animation of a glTF file into a raw clip, with one track for each channel that moves,
 * turns or scales a node. Values are brought into the game's coordinates here, while checks of the
 * keys and the clip's length are left to the loader of the set.
 */
#include "platform/animation/clip_set.h"
#include "platform/animation/gltf/gltf_file.h"
#include "platform/animation/samples.h"

namespace platform {
namespace {

using Property = Channel::Property;

std::optional<Property> propertyNamed(const std::string& name) {
    if (name == "translation") return Property::position;
    if (name == "rotation") return Property::rotation;
    if (name == "scale") return Property::scale;
    return std::nullopt;
}

Vec4 valueFromGltf(Vec4 value, Property property) {
    if (property == Property::position) return samples::of(pointFromGltf(value));
    // Scale needs no change, because mirroring an axis leaves the factors along the axes as they
    // are.
    return property == Property::rotation ? samples::of(rotationFromGltf(value)) : value;
}

ClipTrack readTrack(const GltfFile& file, const tinygltf::AnimationSampler& sampler, Channel channel) {
    const std::vector<Vec4> times = file.read(sampler.input);
    const std::vector<Vec4> values = file.read(sampler.output);
    // A spline's keys come between their two tangents, which we do without.
    const std::size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    if (values.size() != times.size() * valuesPerKey) throw ContentError("a track's times and values differ in number");

    ClipTrack track{std::move(channel)};
    const KeyEase ease = sampler.interpolation == "STEP" ? KeyEase::step : KeyEase::linear;
    // With splines, key 2 takes value 2 * 3 + 1 = 7, between its tangents 6 and 8. Otherwise 1 / 2
    // is 0 and key 2 takes value 2. Splines are then eased linearly.
    for (std::size_t i = 0; i < times.size(); ++i)
        track.keys.push_back(
            {times[i].x, valueFromGltf(values[i * valuesPerKey + valuesPerKey / 2], track.channel.property), ease});
    return track;
}

AnimationClip readClip(const GltfFile& file, const tinygltf::Animation& animation) {
    AnimationClip clip;
    clip.name = animation.name;
    // The raw text is there because GltfFile asks tinygltf to keep it.
    if (!animation.extras_json_string.empty()) readLoopAndEvents(Json::parse(animation.extras_json_string), clip);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::optional<Property> property = propertyNamed(channel.target_path);
        // Other channels, such as morph weights, are skipped.
        if (!property) continue;
        const std::string path = "**/" + gltfItem(file.data.nodes, channel.target_node, "node").name;
        clip.tracks.push_back(
            readTrack(file, gltfItem(animation.samplers, channel.sampler, "sampler"), {path, *property}));
    }
    return clip;
}

} // namespace

RawClips readGltfClips(const std::string& name) {
    const GltfFile file(name);
    RawClips clips;
    // An error gets the animation's name in front, and loadClipSet puts the file's before that.
    for (const tinygltf::Animation& animation : file.data.animations)
        clips.push_back(readingAt(animation.name, [&] { return readClip(file, animation); }));
    return clips;
}

} // namespace platform
