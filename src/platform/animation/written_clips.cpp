// Reads content/animation/clips/SET.json.

#include "platform/animation/clip_set.h"
#include "platform/animation/rig.h"
#include "platform/data/listing.h"
#include "platform/data/value_reader.h"

namespace platform {
namespace {

using Property = Channel::Property;

KeyEase easeNamed(const Json& name) { return ValueReader("ease").as<KeyEase>(name); }

// Splits the work by the name after the dot: "enabled" means the component's own switch and is
// tested first, so a field of that name cannot be reached. Other names must be fields that the rig
// can blend.
void readField(const std::string& typeName, const std::string& fieldName, Channel& channel) {
    channel.component = findListing(typeName);
    if (!channel.component || !channel.component->isA(listingOf<Component>))
        throw ContentError("unknown component type \"" + typeName + "\"");
    if (fieldName == "enabled") {
        channel.property = Property::enabled;
        return;
    }
    channel.property = Property::field;
    channel.field = channel.component->findField(fieldName);
    if (!channel.field) throw ContentError("unknown field \"" + fieldName + "\"");
    if (!canBeAnimated(*channel.field)) throw ContentError("only numbers, vectors, colours and flags can be animated");
}

/// "rotation", "Leaf:rotation" or "Lamp:Light.intensity".
Channel readChannel(const std::string& text) {
    // The last colon divides path from property, so a path may hold colons itself. Without one,
    // npos + 1 wraps to 0 and the whole text is the property. "Lamp:Light.intensity" gives the
    // path "Lamp", then "Light" and "intensity".
    const std::size_t colon = text.rfind(':');
    Channel channel{colon == std::string::npos ? "." : text.substr(0, colon)};
    const std::string property = text.substr(colon + 1);

    if (const std::size_t dot = property.find('.'); dot != std::string::npos)
        readField(property.substr(0, dot), property.substr(dot + 1), channel);
    else if (property == "rotation")
        channel.property = Property::rotation;
    else if (property == "scale")
        channel.property = Property::scale;
    else if (property == "active")
        channel.property = Property::active;
    else if (property != "position")
        throw ContentError("expected position, rotation, scale, active or Type.field");
    return channel;
}

// Accepts a colour as a string, a list of parts, or a single number or flag.
Vec4 readValue(const Json& source) {
    if (source.is_string()) {
        const Color color = ValueReader("a key").as<Color>(source);
        return {color.r, color.g, color.b, color.a};
    }
    if (source.is_array()) {
        const auto part = [&](std::size_t i, float unsaid) {
            return i < source.size() ? source[i].get<float>() : unsaid;
        };
        // Parts left out are 0, but the fourth is 1, so a colour of three parts is opaque: [1,
        // 0.5] becomes 1, 0.5, 0, 1.
        return {part(0, 0), part(1, 0), part(2, 0), part(3, 1)};
    }
    const float number = source.is_boolean() ? source.get<bool>() : source.get<float>();
    // One number fills all four parts, so a scale of 2 is even on every axis. A flag becomes 1 or
    // 0, on either side of the rig's threshold of 0.5.
    return {number, number, number, number};
}

ClipTrack readTrack(const std::string& channel, const Json& keys, KeyEase usualEase) {
    ClipTrack track{readChannel(channel)};
    track.eulerKeys = track.channel.property == Property::rotation;
    for (const Json& key : keys) {
        // A key is [time, value] or [time, value, ease]. A flag steps even if an ease is given.
        // The checked at(1) comes first and throws on a key too short for the unchecked reads
        // below.
        const KeyEase ease = key.at(1).is_boolean() ? KeyEase::step : key.size() > 2 ? easeNamed(key[2]) : usualEase;
        track.keys.push_back({key[0].get<float>(), readValue(key[1]), ease});
    }
    return track;
}

AnimationClip readClip(const Json& source) {
    allowKeys(source, {"length", "loop", "ease", "tracks", "events"});
    AnimationClip clip;
    clip.length = source.value("length", 0.f);
    readLoopAndEvents(source, clip);
    // An event past the stated end stretches the clip: length 1 with an event at 1.5 gives 1.5.
    // Key times do not count here.
    for (const ClipEvent& event : clip.events)
        clip.length = std::max(clip.length, event.time);

    const KeyEase ease = easeNamed(source.value("ease", "smooth"));
    for (const auto& [channel, keys] : memberOf(source, "tracks").items())
        clip.tracks.push_back(readingAt(channel, [&] { return readTrack(channel, keys, ease); }));
    return clip;
}

} // namespace

ENUM(KeyEase, linear, smooth, in, out, step);

RawClips readWrittenClips(const std::string& file) {
    RawClips clips;
    for (const auto& [name, source] : contentJson(file).items()) {
        clips.push_back(readingAt(name, [&] { return readClip(source); }));
        clips.back().name = name;
    }
    return clips;
}

} // namespace platform
