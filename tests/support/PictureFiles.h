#pragma once
// Reads the format and size of a PNG or JPEG file from its header, for
// tests of screen capture.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zorvex::testing {

struct PictureFileInfo {
  std::string format;  // "PNG", "JPEG", or empty when neither
  int width = 0;
  int height = 0;
};

inline PictureFileInfo ReadPictureFileInfo(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  PictureFileInfo info;
  auto big16 = [&](size_t at) { return bytes[at] << 8 | bytes[at + 1]; };
  auto big32 = [&](size_t at) { return static_cast<int>(static_cast<uint32_t>(big16(at)) << 16 | static_cast<uint32_t>(big16(at + 2))); };
  const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= 24 && std::equal(std::begin(png), std::end(png), bytes.begin())) {
    info.format = "PNG";
    info.width = big32(16);  // the IHDR chunk comes first
    info.height = big32(20);
    return info;
  }
  if (bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
    // Walk the markers to the start of the frame (SOF0 to SOF2).
    size_t at = 2;
    while (at + 9 < bytes.size() && bytes[at] == 0xFF) {
      const uint8_t marker = bytes[at + 1];
      const size_t length = static_cast<size_t>(big16(at + 2));
      if (marker >= 0xC0 && marker <= 0xC2) {
        info.format = "JPEG";
        info.height = big16(at + 5);
        info.width = big16(at + 7);
        return info;
      }
      at += 2 + length;
    }
  }
  return info;
}

}  // namespace zorvex::testing
