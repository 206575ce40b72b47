/*
 * Paints a material's square image, cell by cell, from nested layers of rectangles. `Painter` runs
 * the same layers over each cell, and random draws make the cells differ. Its `paint` follows
 * names, lists and groups down, narrowing the frame on the way, until a layer with a "rect"
 * becomes a patch that `fill` blends over what is already there, so later layers cover earlier
 * ones. Lit colour and glow build up side by side in linear light and are encoded as sRGB at the
 * end.
 */
#include "scenery/painting.h"

#include <algorithm>
#include <array>
#include <glm/gtc/color_space.hpp>

namespace bake::scenery {
namespace {

using glm::ivec2;

/// Where in a cell a layer's unit square lies.
struct Frame {
    vec2 origin{0};
    vec2 size{1};

    /// The frame of a rectangle (left, bottom, right, top) in this one.
    Frame inner(vec4 rect) const {
        // In a frame with origin 0.5 and size 0.5, the rectangle (0, 0, 0.5, 1) gets origin 0.5
        // and size (0.25, 0.5).
        const vec2 low(rect.x, rect.y);
        return {origin + size * low, size * (vec2(rect.z, rect.w) - low)};
    }
};

/// A patch of paint. Lengths are fractions of a cell, from its bottom left corner.
struct Patch {
    vec2 low;
    vec2 high;
    vec4 bottomColour;
    vec4 topColour;
    float glow;  ///< how much of the colour shines instead of being lit
    float arch;  ///< the height of a rounded top
    float slant; ///< how far the top is shifted to the right

    /// The left and right edge at height `y`.
    vec2 span(float y, float fraction) const {
        // Runs from 0 where the arch begins to 1 at its top, which narrows the patch as an ellipse
        // does: halfway up, sqrt(1 - 0.25) leaves 87% of the width.
        const float intoArch = arch > 0 ? std::clamp((y - high.y + arch) / arch, 0.f, 1.f) : 0;
        const float halfWidth = (high.x - low.x) / 2 * std::sqrt(1 - intoArch * intoArch);
        return (low.x + high.x) / 2 + slant * fraction + vec2(-halfWidth, halfWidth);
    }
};

/// How much of a pixel lies between two edges.
float coverage(int pixel, float from, float to) {
    // Pixel 3 between the edges 3.25 and 10 gives 0.75; a pixel outside them gives 0.
    return std::max(0.f, std::min(pixel + 1.f, to) - std::max(float(pixel), from));
}

Image toImage(const std::vector<vec3>& colours, int width) {
    // The curve is worked out once per step and then looked up for each pixel. Colours are clamped
    // first, so the index stays within the table.
    constexpr int steps = 4095;
    std::array<uint8_t, steps + 1> encoded;
    for (int step = 0; step <= steps; ++step)
        encoded[step] = std::lround(255 * glm::convertLinearToSRGB(vec3(float(step) / steps)).x);
    Image image{width, width};
    for (vec3 colour : colours) {
        const glm::ivec3 step = clamp(colour, 0.f, 1.f) * float(steps);
        image.pixels.emplace_back(encoded[step.x], encoded[step.y], encoded[step.z], 255);
    }
    return image;
}

class Painter {
public:
    Painter(Workshop& shop, int cells, int cellPixels)
        : shop(shop), cellPixels(cellPixels), width(cells * cellPixels), surface(width * width, vec3(1)),
          glow(width * width, vec3(0)) {}

    void paintCell(ivec2 which, const Value& layers) {
        cell = which;
        paint(layers, {}, 0);
    }

    Painting result() const {
        return {toImage(surface, width), glows ? std::optional(toImage(glow, width)) : std::nullopt};
    }

private:
    void paint(const Value& layer, Frame frame, int depth) {
        constexpr int deepestNesting = 40;
        // Stops a name that leads back to itself. Lists, names and groups each add one to the
        // depth, so honest nesting has the same limit.
        if (depth > deepestNesting) layer.fail("this layer uses itself");
        if (layer.isText()) return paint(shop.lookUp("paints", layer), frame, depth + 1);
        if (layer.isList()) {
            for (const Value& item : layer.items())
                paint(item, frame, depth + 1);
            return;
        }
        layer.allowOnly({"rect", "group", "oneOf", "colour", "topColour", "glow", "arch", "slant", "vary", "within",
                         "scatter", "count", "step", "chance"});
        const ivec2 count = layer.get("count", vec2(1));
        const vec4 within = layer.get("within", vec4(0, 0, 1, 1));
        const vec2 step = layer.get("step", vec2(0));
        const vec2 scatter = layer.get("scatter", vec2(0));
        for (int index = 0; index < count.x * count.y; ++index) {
            if (!shop.happens(layer)) continue;
            // Copies run along a row, then upward: with a count of (3, 2), index 4 is column 1 of
            // row 1. Scatter is drawn even when it is zero.
            const vec2 shift =
                step * vec2(index % count.x, index / count.x) + scatter * vec2{shop.between(0, 1), shop.between(0, 1)};
            // Added to both corners, the shift moves the copy without resizing it.
            const Frame inner = frame.inner(within + vec4(shift, shift));
            if (layer.has("rect"))
                fill(readPatch(layer, inner));
            else
                paint(layer.has("oneOf") ? shop.pick(layer["oneOf"]) : layer["group"], inner, depth + 1);
        }
    }

    Patch readPatch(const Value& layer, Frame frame) {
        const Frame area = frame.inner(layer.get<vec4>("rect"));
        const float vary = layer.get("vary", 0.f);
        // A "vary" of 0.1 gives a factor from 0.9 to 1.1, drawn once for both colours. Alpha is
        // left alone.
        const vec4 brightness(vec3(1 + shop.between(-vary, vary)), 1);
        const vec4 bottom = shop.colour(layer["colour"]);
        return {.low = area.origin,
                .high = area.origin + area.size,
                .bottomColour = bottom * brightness,
                .topColour = (layer.has("topColour") ? shop.colour(layer["topColour"]) : bottom) * brightness,
                .glow = layer.get("glow", 0.f),
                .arch = layer.get("arch", 0.f) * frame.size.y,
                .slant = layer.get("slant", 0.f) * frame.size.x};
    }

    /// What reaches over the cell's edge comes in at the opposite one, so that cells tile.
    void fill(const Patch& patch) {
        glows |= patch.glow > 0;
        const float bottom = patch.low.y * cellPixels;
        const float top = patch.high.y * cellPixels;
        // The remainder of a negative number is negative in C++, so it is lifted first: with 64
        // pixels, -1 becomes 63.
        const auto wrapped = [&](int pixel) { return (pixel % cellPixels + cellPixels) % cellPixels; };
        for (int y = std::floor(bottom); y < top; ++y) {
            const float fraction = std::clamp((y + 0.5f - bottom) / (top - bottom), 0.f, 1.f);
            const vec4 colour = mix(patch.bottomColour, patch.topColour, fraction);
            const float opacity = colour.a * coverage(y, bottom, top);
            const vec2 span = patch.span((y + 0.5f) / cellPixels, fraction) * float(cellPixels);
            // Patches measure upward and image rows run downward, so height 0 of the lowest cells
            // is the last row.
            const int row = width - 1 - (cell.y * cellPixels + wrapped(y));
            for (int x = std::floor(span.x); x < span.y; ++x) {
                const int pixel = row * width + cell.x * cellPixels + wrapped(x);
                const float amount = opacity * coverage(x, span.x, span.y);
                // A glow of 0.25 puts a quarter of the colour in the glow and the rest in the
                // surface. Both are blended by the same amount, so a patch that does not shine
                // also hides the glow beneath it.
                surface[pixel] = mix(surface[pixel], vec3(colour) * (1 - patch.glow), amount);
                glow[pixel] = mix(glow[pixel], vec3(colour) * patch.glow, amount);
            }
        }
    }

    Workshop& shop;
    int cellPixels;
    // Has to stay declared before the two buffers, which are sized from it.
    int width;
    std::vector<vec3> surface;
    std::vector<vec3> glow;
    bool glows = false;
    ivec2 cell{0};
};

} // namespace

Painting paint(Workshop& shop, const Value& material) {
    const int cells = material.get("cells", 1);
    const int pixels = material.get<int>("pixels");
    if (cells < 1 || pixels < 1) material.fail("\"cells\" and \"pixels\" must be positive");
    Painter painter(shop, cells, pixels);
    for (int index = 0; index < cells * cells; ++index)
        painter.paintCell({index % cells, index / cells}, material["paint"]);
    return painter.result();
}

} // namespace bake::scenery
