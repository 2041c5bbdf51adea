#pragma once
// Pixels that the renderer can sample: RGBA, 8 bits a channel, straight
// alpha, rows from the top. A texture never changes once made, so the
// renderer uploads it once; it is shared by the sprites and materials that
// use it and freed with the last of them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorvex {

class Texture {
 public:
  // pixels must hold width * height * 4 bytes.
  static std::shared_ptr<const Texture> Create(std::string name, int width, int height, std::vector<uint8_t> pixels);

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // Unique for the process; the renderer keys its uploads by it.
  uint64_t Serial() const { return serial_; }

  Texture(std::string name, int width, int height, std::vector<uint8_t> pixels);

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  uint64_t serial_;
};

}  // namespace zorvex
