/*
 * Builds textures, fitting the pixel buffer to the dimensions and giving each construction a fresh
 * serial.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace zorvex {
namespace {
uint64_t NextSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> pixels)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)), serial_(NextSerial()) {
  // Short input is padded with zeros, transparent black, and extra bytes are cut: 2 by 3 pixels
  // always hold 24 bytes.
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

std::shared_ptr<const Texture> Texture::Create(std::string name, int width, int height, std::vector<uint8_t> pixels) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  return std::make_shared<const Texture>(std::move(name), width, height, std::move(pixels));
}

}  // namespace zorvex
