#pragma once

#include <filesystem>

namespace bake {

/// Draws an SVG picture of the content into a PNG file of the same pixels, which a load reads in a tenth of the time
/// that drawing the SVG takes.
void drawPicture(const std::filesystem::path& svg, const std::filesystem::path& png);

} // namespace bake
