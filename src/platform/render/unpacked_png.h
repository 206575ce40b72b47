#pragma once

#include "platform/render/texture.h"

namespace platform {

/// Reads a PNG file as the build writes the pictures that it draws (tools/bake): red, green, blue and alpha of eight
/// bits, every row unfiltered, in stored blocks of the packing, which are copied out as they lie. Empty for any other
/// file, which `Texture::decode` reads.
Asset<Texture> readUnpackedPng(std::string_view bytes);

} // namespace platform
