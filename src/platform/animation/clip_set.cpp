/*
 * Loads sets of animation clips by name and readies their clips for playing. loadClipSet picks a
 * written JSON file or a baked glTF file, and its reader gives raw clips with all tracks in one
 * list. prepare then checks each track, measures the clip, simplifies the keys and takes the
 * root's motion out of the list. loadClip reads no file itself: it loads the whole set and picks
 * one clip from it.
 */
#include "platform/animation/clip_set.h"

#include "platform/animation/rig.h"
#include "platform/animation/samples.h"
#include "platform/data/listing.h"

namespace platform {
namespace {

// prepare takes the last key's time as the track's end, which needs at least one key and keys in
// order of time.
void checkKeys(const ClipTrack& track) {
    const auto isFinite = [](const ClipTrack::Key& key) {
        // One test covers both numbers, since a sum with an infinity or a NaN in it is never
        // finite.
        return key.value.xyz().isFinite() && std::isfinite(key.value.w + key.time);
    };
    const std::string which = "the track of \"" + track.channel.path + "\" ";
    if (track.keys.empty()) throw ContentError(which + "has no keys");
    if (!std::ranges::all_of(track.keys, isFinite)) throw ContentError(which + "has a key that is not finite");
    // Two keys may share a time; only a step back is refused.
    if (!std::ranges::is_sorted(track.keys, {}, &ClipTrack::Key::time))
        throw ContentError(which + "has keys out of order");
}

/// Puts neighbouring quaternions on the short arc, and cuts a track that never changes down to one key.
void prepareKeys(ClipTrack& track) {
    auto& keys = track.keys;
    // q and -q are the same rotation. Each key is compared with a neighbour that may itself have
    // just been flipped, so w values of 1, -1, -1 end as 1, 1, 1. Euler keys are not quaternions
    // and stay as written.
    if (track.channel.property == Channel::Property::rotation && !track.eulerKeys)
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (dot(samples::toQuat(keys[i - 1].value), samples::toQuat(keys[i].value)) < 0)
                keys[i].value = samples::times(keys[i].value, -1);
    if (std::ranges::all_of(keys, [&](const ClipTrack::Key& key) { return samples::same(key.value, keys[0].value); }))
        keys = {keys[0]};
}

void addTrack(AnimationClip& clip, ClipTrack track) {
    const bool isPosition = track.channel.property == Channel::Property::position;
    const bool isRotation = track.channel.property == Channel::Property::rotation;
    std::string_view target = track.channel.path;
    // Only this view loses the prefix; the path in the channel keeps it.
    if (target.starts_with("**/")) target.remove_prefix(3);

    // A scale track on the root is not taken here and ends among the ordinary tracks.
    if (target == "Root" && (isPosition || isRotation)) {
        (isPosition ? clip.rootPosition : clip.rootRotation) = std::move(track);
        return;
    }
    if (const auto bone = humanBoneNamed(target)) {
        if (track.channel.property == Channel::Property::scale) return;
        // A bone's rotation slot is the one right after its position slot, so the bool adds 0 or
        // 1.
        if (isPosition || isRotation) track.boneSlot = Rig::positionSlot(*bone) + isRotation;
    }
    clip.tracks.push_back(std::move(track));
}

void prepare(AnimationClip& clip) {
    // The list is emptied first, because addTrack fills the same list again with the tracks that
    // stay.
    for (ClipTrack& track : std::exchange(clip.tracks, {})) {
        checkKeys(track);
        // Measured before prepareKeys, which may drop the last key: equal keys at 0 and 2 seconds
        // still make the clip 2 seconds long.
        clip.length = std::max(clip.length, track.keys.back().time);
        prepareKeys(track);
        addTrack(clip, std::move(track));
    }
    // Needs the final length, so it follows the tracks. In a clip of 2 seconds an event at 2.5
    // moves to 2.
    for (ClipEvent& event : clip.events)
        event.time = clamp(event.time, 0, clip.length);
    // Events at the same time keep the order they have in the file.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
}

std::shared_ptr<ClipSet> loadClipSet(const std::string& name) {
    const std::string baked = "clips/" + name + ".glb";
    const std::string written = "animation/clips/" + name + ".json";
    const bool isWritten = findContent(written).has_value();
    // When both files exist, the written one wins.
    if (!isWritten && !findContent(baked)) throw ContentError("there is neither " + baked + " nor " + written);

    auto set = std::make_shared<ClipSet>();
    readingAt(isWritten ? written : baked, [&] {
        for (AnimationClip& clip : isWritten ? readWrittenClips(written) : readGltfClips(baked)) {
            readingAt(clip.name, [&] { prepare(clip); });
            // Follows prepare, so that an error there names the clip by its short name.
            clip.name = name + "/" + clip.name;
            set->clips.add(Asset<AnimationClip>::make(std::move(clip)));
        }
    });
    return set;
}

std::shared_ptr<Resource> loadClip(const std::string& name) {
    // Only the last slash divides: "a/b/c" is the clip "c" of the set "a/b".
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) throw ContentError("the clip \"" + name + "\" should be named SET/clip");
    const Asset<AnimationClip> clip = Asset<ClipSet>::load(name.substr(0, slash))->find(name.substr(slash + 1));
    if (!clip) throw ContentError("there is no clip \"" + name + "\"");
    return clip.resource;
}

ClipEvent readEvent(const Json& source) {
    allowKeys(source, {"time", "call", "argument"});
    ClipEvent event{source.at("time").get<float>(), source.at("call").get<std::string>()};
    // The JSON type picks the argument's type: 3 gives an int and 3.5 a float. A missing argument
    // or a null leaves the event's default.
    const Json argument = source.value("argument", Json());
    if (argument.is_string())
        event.argument = argument.get<std::string>();
    else if (argument.is_number_integer())
        event.argument = argument.get<int>();
    else if (!argument.is_null())
        event.argument = argument.get<float>();
    checkClipEvent(event);
    return event;
}

} // namespace

ASSET(ClipSet, LOADER(loadClipSet), CODE_ONLY(clips));
ASSET(AnimationClip, LOADER(loadClip), CODE_ONLY(length, loop, tracks, events, rootPosition, rootRotation));

Asset<AnimationClip> ClipSet::find(std::string_view shortName) const {
    return clips.find([&](const Asset<AnimationClip>& clip) { return clip->shortName() == shortName; });
}

void readLoopAndEvents(const Json& source, AnimationClip& clip) {
    clip.loop = source.value("loop", false);
    for (const Json& event : memberOf(source, "events"))
        clip.events.push_back(readEvent(event));
}

} // namespace platform
