/*
 * Bakes a "video" recipe by drawing its frames in memory and handing them to writeOgg along with a
 * sound track. bakeVideo checks the recipe, reads the shapes into trees and calls drawFrame for
 * each moment; draw then walks each tree, with parents beneath their parts. Colours are blended as
 * linear light and turned into sRGB bytes once a frame is complete. soundTrack renders the cues
 * from a sound book and has the length of the video, or is empty when the recipe names no sound.
 */
#include "core/recipe.h"
#include "sound/mixer.h"
#include "video/ogg_writer.h"
#include "video/sound_track.h"

#include <algorithm>
#include <cmath>

/// "video" recipes: flat animated drawings with sound, written as videos/NAME.ogv. docs/videos.md explains them.
namespace bake::video {

namespace {

/// What a shape looks like at one moment. Places and sizes are in pixels, from the top left.
struct Look {
    vec2 at{0};
    vec2 size{0};
    vec4 colour{1};
};

/// A box (with rounded corners) or a circle, moved by its keys, carrying parts that move with it.
struct Shape {
    bool round = false;
    float corner = 0;
    std::vector<std::pair<float, Look>> keys; ///< By time in seconds; the first is at 0.
    std::vector<Shape> parts;

    Look lookAt(float time) const {
        // Finds the first key later than `time`, so the one before it is at or before `time`. Two
        // keys at the same time therefore make a sudden jump, and smoothstep is not given an empty
        // span.
        const auto next = std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key.first > time; });
        if (next == keys.begin()) return next->second;
        // After the last key the shape keeps its final look.
        if (next == keys.end()) return keys.back().second;
        const auto& [startTime, start] = *(next - 1);
        // Eases in and out: between keys at 0 and 2 s, time 0.5 gives a progress of about 0.16
        // instead of 0.25.
        const float progress = glm::smoothstep(startTime, next->first, time);
        return {glm::mix(start.at, next->second.at, progress), glm::mix(start.size, next->second.size, progress),
                glm::mix(start.colour, next->second.colour, progress)};
    }

    /// Negative inside, in pixels.
    float distance(const Look& look, vec2 point) const {
        const vec2 offset = point - look.at;
        // A circle takes its diameter from the width alone; its height has no effect on the
        // outline.
        if (round) return glm::length(offset) - look.size.x / 2;
        // A corner cannot be rounder than half the shorter side, where the box becomes a pill.
        const float radius = std::min(corner, std::min(look.size.x, look.size.y) / 2);
        // Measures from an inner box shrunk by the radius. For a box 100 wide and 40 high with
        // corner 10, a point 60 right of the centre gives (20, -10), then 20 - 10 = 10 pixels
        // outside.
        const vec2 outside = glm::abs(offset) - look.size / 2.0f + radius;
        return glm::length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f) - radius;
    }
};

// Fields left out come from the fallback, so a key has to state only what changes since the key
// before it.
Look readLook(const Value& entry, const Look& fallback) {
    return {entry.get("at", fallback.at), entry.get("size", fallback.size),
            entry.has("colour") ? entry["colour"].asColour() : fallback.colour};
}

Shape readShape(const Value& entry) {
    entry.allowOnly({"shape", "at", "size", "colour", "corner", "keys", "parts"});
    const std::string kind = entry.get<std::string>("shape");
    if (kind != "box" && kind != "circle") entry["shape"].fail("expected \"box\" or \"circle\"");
    Shape shape{.round = kind == "circle", .corner = entry.get("corner", 0.0f)};
    // The shape's own entry serves as the key at time 0, which lookAt relies on and which also
    // makes negative key times fail the order check below.
    shape.keys.emplace_back(0, readLook(entry, {}));
    for (const Value& key : entry.items("keys")) {
        key.allowOnly({"time", "at", "size", "colour"});
        const float time = key.get<float>("time");
        if (time < shape.keys.back().first) key["time"].fail("keys must come in time order");
        shape.keys.emplace_back(time, readLook(key, shape.keys.back().second));
    }
    for (const Value& part : entry.items("parts"))
        shape.parts.push_back(readShape(part));
    return shape;
}

/// Lays a shape and its parts over `image` (linear colour), with a pixel's width of smooth edge.
void draw(const Shape& shape, float time, vec2 origin, std::vector<vec3>& image, int width, int height) {
    Look look = shape.lookAt(time);
    // `at` is the centre of a shape, and for a part it counts from its parent's centre. Parts
    // follow only this movement, not the parent's size or colour.
    look.at += origin;
    // The extra pixel leaves room for the smooth edge outside the outline.
    const vec2 reach = look.size / 2.0f + 1.0f;
    // The bounds are clipped to the image, so a shape wholly outside it gives an empty range and
    // draws nothing.
    const int left = std::max(0, int(std::floor(look.at.x - reach.x)));
    const int right = std::min(width - 1, int(std::ceil(look.at.x + reach.x)));
    const int top = std::max(0, int(std::floor(look.at.y - reach.y)));
    const int bottom = std::min(height - 1, int(std::ceil(look.at.y + reach.y)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // Samples at the pixel's centre. A centre right on the outline is covered by half, and
            // one half a pixel inside is covered fully.
            const float cover = std::clamp(0.5f - shape.distance(look, vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            vec3& pixel = image[std::size_t(y) * width + x];
            pixel = glm::mix(pixel, vec3(look.colour), cover * look.colour.a);
        }
    // Drawn after the parent and in list order, so later parts lie on top.
    for (const Shape& part : shape.parts)
        draw(part, time, look.at, image, width, height);
}

std::uint8_t toSrgb(float linear) {
    // The sRGB curve, with its straight piece near black. A linear 0.5 becomes about 0.735 and is
    // stored as 188.
    const float value = linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
    return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

Frame drawFrame(const Value& root, const std::vector<Shape>& shapes, float time) {
    const glm::ivec2 size = glm::ivec2(root.get<vec2>("size"));
    const vec4 top = root["background"][0].asColour();
    const vec4 bottom = root["background"][1].asColour();
    std::vector<vec3> image(std::size_t(size.x) * size.y);
    // Fills row by row with a gradient from the first background colour to the second, taken at
    // the middle of each row.
    for (int y = 0; y < size.y; ++y)
        std::fill_n(image.begin() + std::ptrdiff_t(y) * size.x, size.x,
                    vec3(glm::mix(top, bottom, (y + 0.5f) / size.y)));
    for (const Shape& shape : shapes)
        draw(shape, time, vec2(0), image, size.x, size.y);
    Frame frame{size.x, size.y, {}};
    for (const vec3& pixel : image)
        frame.rgb.insert(frame.rgb.end(), {toSrgb(pixel.r), toSrgb(pixel.g), toSrgb(pixel.b)});
    return frame;
}

void bakeVideo(Recipe& recipe) {
    const Value root = recipe.root();
    root.allowOnly({"kind", "size", "framesPerSecond", "seconds", "background", "shapes", "sound"});
    const vec2 size = root.get<vec2>("size");
    // Checked before a frame is drawn, since the size decides how much memory each image takes.
    if (size.x < 16 || size.y < 16 || size.x > 1920 || size.y > 1080) root["size"].fail("expected 16 to 1920 by 1080");
    const int framesPerSecond = root.get<int>("framesPerSecond");
    const float seconds = root.get<float>("seconds");
    if (framesPerSecond < 1 || seconds <= 0) root.fail("expected a positive frame rate and length");

    std::vector<Shape> shapes;
    for (const Value& entry : root.items("shapes"))
        shapes.push_back(readShape(entry));
    std::vector<Frame> frames;
    // Rounds to the nearest whole frame, so 2.5 s at 24 a second gives 60, and keeps at least one
    // frame for very short lengths.
    const int count = std::max(1, int(std::lround(seconds * framesPerSecond)));
    // Each time is computed from its index, so no rounding error builds up over a long video.
    for (int i = 0; i < count; ++i)
        frames.push_back(drawFrame(root, shapes, float(i) / float(framesPerSecond)));
    writeOgg(recipe.output("videos/" + recipe.name() + ".ogv"), frames, framesPerSecond, soundTrack(recipe, seconds));
}

// Connects the word "video" with bakeVideo, which nothing else here calls, when this constant is
// initialised.
const RecipeKind kind("video", bakeVideo);

} // namespace

sound::Samples soundTrack(Recipe& recipe, float seconds) {
    sound::Samples track;
    if (!recipe.root().has("sound")) return track;
    const Value sound = recipe.root()["sound"];
    const sound::SoundBook book = sound::readSoundBook(recipe.read(sound.get<std::string>("book")));
    track.resize(sound::framesIn(seconds));
    for (const Value& cue : sound.items("cues")) {
        cue.allowOnly({"sound", "at", "gain"});
        const std::string name = cue.get<std::string>("sound");
        // SoundBook::find would accept a part as well, so the name is checked against the sounds
        // alone.
        if (!book.sounds.contains(name)) cue["sound"].fail("the book has no such sound");
        // Variant 0 is used for each cue, so repeated cues of one sound are identical apart from
        // their gain. Mixing may lengthen the track beyond the video.
        track.mix(sound::renderSound(book, name, 0), sound::framesIn(cue.get<float>("at")), cue.get("gain", 1.0f));
    }
    // Cuts off what rings on after the last frame, so that sound and picture end together.
    track.resize(sound::framesIn(seconds));
    return track;
}

} // namespace bake::video
