#pragma once

#include "platform/data/asset.h"
#include "platform/math/color.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

/// A picture. The asset NAME is art/pictures/NAME or pictures/NAME, as .svg, .png or .jpg. The asset "targets/NAME" is
/// a blank one for a camera to draw into, of the size that targets/NAME.json gives.
struct Texture : Resource {
    int width = 0;
    int height = 0;
    /// Red, green, blue and alpha (not premultiplied), top row first; uv (0, 0) is the top left corner. What a camera
    /// draws into a texture stays on the graphics card and does not show here: see `Camera::capture`.
    std::vector<std::uint8_t> pixels;
    std::string packedPng; ///< In place of `pixels`: see `onlyToDraw`.
    bool repeats = false;  ///< In flat drawings. On meshes every texture does.

    Texture() = default;
    Texture(int width, int height, Color fill = Color::clear);

    /// From the bytes of a PNG, JPEG or SVG file; empty when they are damaged or over 8192 pixels a side. An SVG is
    /// scaled to fit the size, if one is given.
    static Asset<Texture> decode(std::string_view bytes, int svgWidth = 0, int svgHeight = 0);
    /// The same for a picture whose pixels nobody reads. A PNG stays packed, at a twentieth of the memory, and is
    /// unpacked only on its way to the graphics card, so damage past its header is a fault then.
    static Asset<Texture> onlyToDraw(std::string_view bytes);
    /// The content file of a picture asset, for `readContent`.
    static std::optional<std::string> fileOf(const std::string& name);
    /// The bytes of a PNG file: RGB when all is opaque, else RGBA.
    std::string encodePng() const;

    /// Counted from the top left. Outside the picture is a fault.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    /// Whether each side is 1 to 8192 pixels.
    static bool isFittingSize(int width, int height);
    /// A fault unless it fits.
    static void checkSize(int width, int height);

    /// With a window, sends it to the graphics card now, so that the frame which first shows it is not held up.
    void preload() const;
    /// Call this after writing pixels.
    void changed() { uploaded.reset(); }

    /// The copy on the graphics card, made when first drawn.
    mutable std::shared_ptr<void> uploaded;
};

} // namespace platform
