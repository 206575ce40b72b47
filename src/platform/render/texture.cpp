/*
 * Turns asset names and file bytes into textures, and textures back into PNG bytes. The loader
 * tries a model's node first, then a blank target, then a content file, for which a picture drawn
 * in advance may stand in. Decoding and encoding both go through an SDL surface laid over the
 * texture's own pixels. A texture made by onlyToDraw() can hold packed bytes instead, and then
 * reading, writing or encoding its pixels is a fault.
 */
#include "platform/render/texture.h"

#include "platform/animation/model.h"
#include "platform/data/listing.h"
#include "platform/render/unpacked_png.h"
#include "platform/scene/app.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>

namespace platform {

struct TargetSize {
    int width = 512;
    int height = 512;
};

namespace {

constexpr int maxSide = 8192;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SdlSurface owned(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

void requireUnpacked(const Texture& texture) {
    if (!texture.packedPng.empty()) throwFault("this picture can only be drawn");
}

/// Shares the texture's pixels.
SdlSurface surfaceOver(const Texture& texture) {
    requireUnpacked(texture);
    // The surface borrows the memory, so the texture must outlive it and its pixels must not be
    // resized meanwhile. Rows are 4 * width bytes with no padding.
    return owned(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.pixels.data()), texture.width,
                                                    texture.height, 32, 4 * texture.width, SDL_PIXELFORMAT_RGBA32));
}

/// Only the formats that we use: pictures also come from the network.
SdlSurface read(std::string_view bytes, int svgWidth, int svgHeight) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return owned(nullptr);
    // Each test puts the stream back where it was, so the next test or the loader starts at the
    // first byte. Content decides the format, not a file name.
    SDL_Surface* surface = IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                           : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                           : IMG_isSVG(stream) ? IMG_LoadSizedSVG_RW(stream, svgWidth, svgHeight)
                                               : nullptr;
    // The loaders leave the stream open, so it is closed here whether or not one succeeded.
    SDL_RWclose(stream);
    return owned(surface);
}

/// A stream that appends what is written to it to `bytes`.
SDL_RWops appendingTo(std::string& bytes) {
    // Only writing is set up, and the stream keeps a pointer to the string, which must outlive it.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    return stream;
}

bool isOpaque(const Texture& texture) {
    for (std::size_t alpha = 3; alpha < texture.pixels.size(); alpha += 4)
        if (texture.pixels[alpha] != 255) return false;
    return true;
}

std::size_t offsetOf(const Texture& texture, int x, int y) {
    requireUnpacked(texture);
    // Without this check, x equal to the width would quietly reach the first pixel of the next
    // row. In a picture 10 wide, (3, 2) lies at 4 * (2 * 10 + 3) = 92.
    if (x < 0 || x >= texture.width) throwBadIndex(x, texture.width);
    if (y < 0 || y >= texture.height) throwBadIndex(y, texture.height);
    return 4 * (static_cast<std::size_t>(y) * texture.width + x);
}

std::array<std::uint8_t, 4> bytesOf(Color color) {
    // Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps
    // the cast within 0..255.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// The build draws each SVG picture of the game's own content into a PNG under drawn/ (tools/bake), which is read in
/// a tenth of the time that drawing the SVG takes. One that another content folder puts in its place is drawn.
Asset<Texture> readPicture(const std::string& file) {
    if (file.ends_with(".svg") &&
        findContent(file) == (std::filesystem::path(AppSettings::defaultContentDir()) / file).string()) {
        // For example, "art/pictures/cat.svg" becomes "drawn/art/pictures/cat.png".
        const std::string drawn = "drawn/" + file.substr(0, file.size() - 4) + ".png";
        if (findContent(drawn)) {
            const std::string bytes = readContent(drawn);
            // Null only means that the PNG is laid out in another way, so the general decoder gets
            // its turn.
            const Asset<Texture> unpacked = readUnpackedPng(bytes);
            return unpacked ? unpacked : Texture::decode(bytes);
        }
    }
    return Texture::decode(readContent(file));
}

std::shared_ptr<Resource> loadTexture(const std::string& name) {
    if (const Model::Node* node = Model::nodeNamedBy(name)) return node->materials[0]->texture.resource;
    if (name.starts_with("targets/")) {
        const auto size = loadRecord<TargetSize>(name + ".json");
        return std::make_shared<Texture>(size.width, size.height, Color::black);
    }
    const std::optional<std::string> file = Texture::fileOf(name);
    if (!file) throw ContentError(fmt::format("there is no picture \"{}\"", name));
    const Asset<Texture> texture = readPicture(*file);
    if (!texture) throw ContentError(fmt::format("{}: not a readable picture", *file));
    return texture.resource;
}

} // namespace

RECORD(TargetSize, FIELDS((width, "pixels", 1), (height, "pixels", 1)));
ASSET(Texture, LOADER(loadTexture), CODE_ONLY(width, height, pixels, packedPng, repeats, uploaded));

bool Texture::isFittingSize(int width, int height) {
    // At the limit, the pixels take 4 * 8192 * 8192 = 268,435,456 bytes, which an int can still
    // count.
    return std::min(width, height) >= 1 && std::max(width, height) <= maxSide;
}

void Texture::checkSize(int width, int height) {
    if (!isFittingSize(width, height)) throwFault(fmt::format("a picture cannot be {} by {} pixels", width, height));
}

Texture::Texture(int width, int height, Color fill) : width(width), height(height) {
    // Must come before the resize, where a negative side would turn into a huge size.
    checkSize(width, height);
    const auto bytes = bytesOf(fill);
    pixels.resize(4 * static_cast<std::size_t>(width) * height);
    if (fill == Color::clear) return;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        std::memcpy(&pixels[i], bytes.data(), 4);
}

Asset<Texture> Texture::decode(std::string_view bytes, int svgWidth, int svgHeight) {
    const SdlSurface file = read(bytes, svgWidth, svgHeight);
    // Checked before the texture is made, so a picture of unfit size gives null rather than the
    // constructor's fault.
    if (!file || !isFittingSize(file->w, file->h)) return nullptr;

    const auto texture = Asset<Texture>::make(file->w, file->h);
    const SdlSurface target = surfaceOver(*texture);
    // Blending onto the blank target would darken see-through pixels: a red of 255 at half alpha
    // would be stored as about 128.
    SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE); // Alpha is copied, not applied.
    if (!target || SDL_BlitSurface(file.get(), nullptr, target.get(), nullptr) != 0) return nullptr;
    return texture;
}

Asset<Texture> Texture::onlyToDraw(std::string_view bytes) {
    // The signature and the start of the first chunk, which goes on with the width and the height.
    constexpr std::string_view pngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    std::uint32_t sides[2];
    // The two sides fill bytes 16 to 23, so a PNG shorter than 24 bytes goes to decode(), as do
    // other formats.
    if (!bytes.starts_with(pngStart) || bytes.size() < pngStart.size() + sizeof sides) return decode(bytes);
    std::memcpy(sides, &bytes[pngStart.size()], sizeof sides);

    const auto texture = Asset<Texture>::make();
    // PNG stores the sides with the highest byte first. One too large for an int turns negative
    // here and fails the size test below.
    texture->width = static_cast<int>(SDL_SwapBE32(sides[0]));
    texture->height = static_cast<int>(SDL_SwapBE32(sides[1]));
    texture->packedPng = bytes;
    return isFittingSize(texture->width, texture->height) ? texture : nullptr;
}

std::optional<std::string> Texture::fileOf(const std::string& name) {
    // The folder outranks the ending: art/pictures/cat.png is found before pictures/cat.svg.
    for (const char* folder : {"art/pictures/", "pictures/"}) {
        for (const char* ending : {".svg", ".png", ".jpg"})
            if (const std::string file = folder + name + ending; findContent(file)) return file;
    }
    return std::nullopt;
}

std::string Texture::encodePng() const {
    SdlSurface surface = surfaceOver(*this);
    // The converted surface has pixels of its own. If converting fails it is null, which the test
    // below turns into a fault.
    if (surface && isOpaque(*this)) surface = owned(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    std::string bytes;
    SDL_RWops stream = appendingTo(bytes);
    // The 0 keeps SDL from closing the stream, which has no close function.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        throwFault(fmt::format("a picture could not be encoded: {}", SDL_GetError()));
    return bytes;
}

Color Texture::pixel(int x, int y) const {
    const std::uint8_t* at = &pixels[offsetOf(*this, x, y)];
    return {at[0] / 255.0f, at[1] / 255.0f, at[2] / 255.0f, at[3] / 255.0f};
}

void Texture::setPixel(int x, int y, Color color) {
    // The copy on the graphics card stays as it was until changed() is called.
    std::memcpy(&pixels[offsetOf(*this, x, y)], bytesOf(color).data(), 4);
}

} // namespace platform
