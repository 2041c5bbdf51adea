/*
 * Turns a frame's RGBA pixels into a picture file. CaptureScreenshot reads the frame from the
 * registered source and passes it to WritePicture, which checks the sizes, drops alpha and picks
 * the encoder by the path's ending. Each failure writes a log line and returns false.
 */
#include "engine/platform/ScreenCapture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cctype>

#include "engine/platform/DebugLog.h"

namespace zorvex {
namespace {

constexpr int JPEG_QUALITY = 92;

enum class PictureFormat { PNG, JPEG, UNKNOWN };

// Takes what follows the last dot, in lower case: "shot.v2.PNG" gives "png". A dot in a folder
// name alone, as in "a.b/shot", gives "b/shot" and so UNKNOWN.
PictureFormat FormatOf(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos) return PictureFormat::UNKNOWN;
  std::string ending = path.substr(dot + 1);
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ending == "png") return PictureFormat::PNG;
  if (ending == "jpg" || ending == "jpeg") return PictureFormat::JPEG;
  return PictureFormat::UNKNOWN;
}

}  // namespace

bool ScreenCapture::WritePicture(const std::string& path, const FramePixels& pixels) {
  const size_t expected = static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4;
  // The copy below and the encoders trust these sizes, so a buffer that is too short would be read
  // past its end.
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() != expected) {
    DebugLog::Write("ScreenCapture: no pixels to write to " + path);
    return false;
  }
  std::vector<uint8_t> rgb(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 3);
  for (size_t i = 0, j = 0; i < pixels.rgba.size(); i += 4, j += 3) {
    rgb[j] = pixels.rgba[i];
    rgb[j + 1] = pixels.rgba[i + 1];
    rgb[j + 2] = pixels.rgba[i + 2];
  }
  int written = 0;
  switch (FormatOf(path)) {
    case PictureFormat::PNG:
      // The last argument is the length of a row in bytes: rows are packed, three bytes a pixel.
      written = stbi_write_png(path.c_str(), pixels.width, pixels.height, 3, rgb.data(), pixels.width * 3);
      break;
    case PictureFormat::JPEG:
      written = stbi_write_jpg(path.c_str(), pixels.width, pixels.height, 3, rgb.data(), JPEG_QUALITY);
      break;
    case PictureFormat::UNKNOWN:
      DebugLog::Write("ScreenCapture: " + path + " does not end in .png, .jpg or .jpeg");
      return false;
  }
  if (!written) DebugLog::Write("ScreenCapture: could not write " + path);
  return written != 0;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
  FramePixels pixels;
  if (!source_ || !source_->ReadFrame(pixels)) {
    DebugLog::Write("ScreenCapture: nothing has been drawn, so there is no screen to capture for " + path);
    return false;
  }
  return WritePicture(path, pixels);
}

}  // namespace zorvex
