#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/color32.h"

namespace Engine {

/// Pixels in memory, row by row from the top, with straight (not premultiplied) alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color32 fill = kClear);

    Color32& At(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    const Color32& At(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }

    /// Copies `source` with its top left corner at (column, row); what falls outside is left out.
    void Paste(const Bitmap& source, int column, int row);

    /// Reads a PNG file's content. Throws `std::runtime_error` when it cannot be read.
    static Bitmap DecodePng(std::string_view png);
    /// Draws an SVG document with `density` pixels to its unit. Throws `std::runtime_error` when it cannot be read.
    static Bitmap DecodeSvg(std::string_view svg, float density);

    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::string& path) const;
};

} // namespace Engine
