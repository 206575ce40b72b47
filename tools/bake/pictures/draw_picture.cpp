#include "pictures/draw_picture.h"

#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface owned(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

void require(bool succeeded, const std::string& what) {
    if (!succeeded) throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Written unpacked, each row as it is, so that a load copies the rows out as they lie (`readUnpackedPng`), in a fifth
/// of the time that unpacking them would take. The build's pictures are some forty megabytes larger for it.
void writeUnpackedPng(const SDL_Surface& picture, const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(file.string().c_str(), "wb"), std::fclose);
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    const auto fail = [&] {
        png_destroy_write_struct(&writer, &info);
        throw std::runtime_error("cannot write " + file.string());
    };
    if (!out || !info) fail();
    if (setjmp(png_jmpbuf(writer))) fail(); // Where libpng returns to on an error.

    png_init_io(writer, out.get());
    png_set_compression_level(writer, 0);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(writer, info, picture.w, picture.h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(writer, info);
    for (int row = 0; row < picture.h; ++row)
        png_write_row(writer, static_cast<png_const_bytep>(picture.pixels) + row * picture.pitch);
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    if (std::fflush(out.get()) != 0) throw std::runtime_error("cannot write " + file.string());
}

} // namespace

// Drawn as the game draws an SVG that it loads, at the picture's own size, and copied into red, green, blue and
// alpha as it copies it, so that the PNG holds the very pixels that the SVG would give.
void drawPicture(const std::filesystem::path& svg, const std::filesystem::path& png) {
    std::ifstream file(svg, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    require(file.good() || file.eof(), "cannot read " + svg.string());

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    require(stream, "cannot read " + svg.string());
    const Surface drawn = owned(IMG_LoadSizedSVG_RW(stream, 0, 0));
    SDL_RWclose(stream);
    require(drawn != nullptr, "cannot draw " + svg.string());

    const Surface copy = owned(SDL_CreateRGBSurfaceWithFormat(0, drawn->w, drawn->h, 32, SDL_PIXELFORMAT_RGBA32));
    require(copy != nullptr, "cannot copy " + svg.string());
    SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE); // Alpha is copied, not applied.
    require(SDL_BlitSurface(drawn.get(), nullptr, copy.get(), nullptr) == 0, "cannot copy " + svg.string());

    std::filesystem::create_directories(png.parent_path());
    writeUnpackedPng(*copy, png);
}

} // namespace bake
