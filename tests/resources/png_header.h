// What the header of a compiled-in PNG file says: its signature, its size and its colour type.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace ravelo::testing {

struct PngHeader {
  bool valid = false;  // the PNG signature followed by the IHDR chunk
  uint32_t width = 0;
  uint32_t height = 0;
  int colourType = -1;  // 6: RGBA
};

inline PngHeader ReadPngHeader(std::span<const uint8_t> png) {
  const auto bigEndian = [](const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
  };
  if (png.size() < 26 || std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8) != 0 ||
      std::memcmp(png.data() + 12, "IHDR", 4) != 0)
    return {};
  return {true, bigEndian(png.data() + 16), bigEndian(png.data() + 20), png[25]};
}

}  // namespace ravelo::testing
