/*
 * Reads a sound book from a parsed value into plain structs and answers lookups by name. Fields
 * and its read overloads call each other: a struct's overload lists its keys through a Fields,
 * which picks the overload for each member's type, down to single values. Keys that are absent
 * leave the struct's defaults in place. The checks made here protect later arithmetic from empty
 * glides, negative times and a tempo of 0.
 */
#include "sound/sound_book.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

namespace bake::sound {

namespace {

/// Reads an object's keys into fields, and remembers them so that a misspelt one is found.
class Fields {
public:
    explicit Fields(Value object) : object(std::move(object)) {}

    template <class T>
    Fields& operator()(std::string_view key, T& field) {
        // Noted even when the object lacks the key, since finish compares against all permitted
        // keys. Only views are stored, so the key's text must outlive this object, as a literal
        // does.
        known.push_back(key);
        if (object.has(key)) read(object[key], field);
        return *this;
    }

    // Must come after the last field, because a key not yet named would be refused.
    void finish() const { object.allowOnly(known); }

private:
    template <class T>
    static void read(const Value& value, T& field) {
        field = value.as<T>();
    }

    template <class T>
    static void read(const Value& value, std::vector<T>& list) {
        // Drops the default content first, such as the single partial of 1. A value that is not a
        // list counts as a list of one, so "pitch": 220 and "pitch": [220] read alike.
        list.clear();
        for (const Value& item : value.isList() ? value.items() : std::vector{value})
            read(item, list.emplace_back());
    }

    template <class T>
    static void read(const Value& value, std::map<std::string, T>& map) {
        for (const auto& [name, member] : value.members())
            read(member, map[name]);
    }

    static void read(const Value& value, Glide& glide) {
        read(value, glide.points);
        // An empty list is ruled out first because it has no minimum. Zero or negative points
        // would break the ratios in Glide::at.
        if (!glide || std::ranges::min(glide.points) <= 0) value.fail("expected frequencies above 0");
    }

    // Written as a pair, rate first and depth second.
    static void read(const Value& value, Wobble& wobble) { wobble = {value[0].as<float>(), value[1].as<float>()}; }

    static void read(const Value& value, Wave& wave) {
        static const std::map<std::string, Wave> waves = {{"sine", Wave::sine},   {"triangle", Wave::triangle},
                                                          {"saw", Wave::saw},     {"square", Wave::square},
                                                          {"noise", Wave::noise}, {"crackle", Wave::crackle}};
        const auto found = waves.find(value.as<std::string>());
        if (found == waves.end()) value.fail("unknown wave");
        wave = found->second;
    }

    static void read(const Value& value, Repeat& repeat) {
        Fields fields(value);
        fields("count", repeat.count)("every", repeat.every)("scatter", repeat.scatter);
        fields("fade", repeat.fade)("rise", repeat.rise)("vary", repeat.vary).finish();
    }

    static void read(const Value& value, Layer& layer) {
        Fields fields(value);
        fields("use", layer.use)("transpose", layer.transpose)("at", layer.at)("gain", layer.gain);
        fields("repeat", layer.repeat)("wave", layer.wave)("pitch", layer.pitch)("partials", layer.partials);
        fields("detune", layer.detune)("modulationRatio", layer.modulationRatio)("modulation", layer.modulation);
        fields("breath", layer.breath)("rough", layer.rough)("vibrato", layer.vibrato)("tremolo", layer.tremolo);
        fields("vowels", layer.vowels)("lowpass", layer.lowpass)("highpass", layer.highpass);
        fields("bandpass", layer.bandpass)("resonance", layer.resonance)("length", layer.length);
        fields("attack", layer.attack)("halfLife", layer.halfLife)("release", layer.release).finish();
        // Start times and lengths end up in framesIn, whose unsigned result cannot represent a
        // negative count.
        if (std::min({layer.at, layer.length, layer.attack, layer.release, layer.repeat.every}) < 0)
            value.fail("a time must not be negative");
    }

    static void read(const Value& value, Track& track) {
        std::string order;
        Fields fields(value);
        fields("use", track.use)("patterns", track.patterns)("order", order)("gain", track.gain)("pan", track.pan);
        fields("echo", track.echo)("reverb", track.reverb)("pump", track.pump).finish();
        std::istringstream words(order);
        // Splits at white space, so "A A . B" makes four sections.
        track.order.assign(std::istream_iterator<std::string>(words), {});
    }

    static void read(const Value& value, Sound& sound) {
        Fields fields(value);
        fields("layers", sound.layers)("tracks", sound.tracks)("tempo", sound.tempo)("sectionBars", sound.sectionBars);
        fields("variants", sound.variants)("vary", sound.vary)("loop", sound.loop)("length", sound.length);
        fields("drive", sound.drive)("reverb", sound.reverb)("room", sound.room)("peak", sound.peak).finish();
        if (sound.peak > 0.9f) value.fail("a peak above 0.9 may clip when resampled");
        // The length of a bar is found by dividing by the tempo.
        if (sound.tempo <= 0) value.fail("the tempo must be above 0");
        // With tracks the loop's length follows from their bars. Without them `length` is the only
        // source, and foldIntoLoop cannot wrap around 0 frames.
        if (sound.loop && sound.tracks.empty() && sound.length <= 0) value.fail("a loop needs a length");
    }

    Value object;
    std::vector<std::string_view> known;
};

} // namespace

// Moves by equal ratios instead of equal steps in Hz, which the ear hears as an even glide:
// halfway from 200 to 800 is 400. Needs at least one point, as size() - 1 would wrap around on an
// empty list.
float Glide::at(float progress) const {
    const float place = std::clamp(progress, 0.f, 1.f) * float(points.size() - 1);
    const auto index = size_t(place);
    // Catches progress 1 and glides of a single point, which have no next point to move towards.
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], place - float(index));
}

const Sound& SoundBook::find(const std::string& name) const {
    // A sound hides a part of the same name. The reference returned points into the book and lives
    // as long as its entry there.
    if (sounds.contains(name)) return sounds.at(name);
    if (parts.contains(name)) return parts.at(name);
    throw std::runtime_error("there is no part or sound '" + name + "'");
}

SoundBook readSoundBook(const Value& root) {
    SoundBook book;
    std::string kind;
    // The kind is read only so that finish accepts the key; its value goes unused.
    Fields{root}("kind", kind)("parts", book.parts)("sounds", book.sounds).finish();
    return book;
}

} // namespace bake::sound
