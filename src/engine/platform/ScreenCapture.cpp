/*
 * Turns a frame's RGBA pixels into a PNG or JPEG held in memory, then hands the bytes to Storage
 * to replace the file. CaptureScreenshot fetches the frame from the registered source and passes
 * it to WritePicture, which checks, converts, encodes and saves in that order. Each failure is
 * logged and returns false before the target is replaced.
 */
#include "engine/platform/ScreenCapture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/platform/DebugLog.h"
#include "engine/platform/Storage.h"

namespace zorvex {
namespace {

constexpr int JPEG_QUALITY = 92;

enum class PictureFormat { PNG, JPEG, UNKNOWN };

// Only the text after the last dot counts, in any case: "shot.PNG" is a PNG, while "out.d/shot"
// gives "d/shot" and so UNKNOWN.
PictureFormat FormatOf(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos) return PictureFormat::UNKNOWN;
  std::string ending = path.substr(dot + 1);
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ending == "png") return PictureFormat::PNG;
  if (ending == "jpg" || ending == "jpeg") return PictureFormat::JPEG;
  return PictureFormat::UNKNOWN;
}

// The encoder may deliver its output in several pieces, so each is added at the end; context is
// the Bytes that WritePicture passed in.
void AppendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<Bytes*>(context);
  const auto* from = static_cast<const uint8_t*>(data);
  bytes->insert(bytes->end(), from, from + size);
}

}  // namespace

bool ScreenCapture::WritePicture(const std::string& path, const FramePixels& pixels) {
  // Four bytes a pixel, so 2 by 2 needs 16. A negative side wraps here, but the sign tests below
  // reject it.
  const size_t expected = static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4;
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() != expected) {
    DebugLog::Write("ScreenCapture: no pixels to write to " + path);
    return false;
  }
  std::vector<uint8_t> rgb(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 3);
  // Pixel 2 moves from bytes 8 to 10 of rgba to bytes 6 to 8 of rgb; byte 11, its alpha, is
  // skipped.
  for (size_t i = 0, j = 0; i < pixels.rgba.size(); i += 4, j += 3) {
    rgb[j] = pixels.rgba[i];
    rgb[j + 1] = pixels.rgba[i + 1];
    rgb[j + 2] = pixels.rgba[i + 2];
  }
  // Encoded in memory and written as a save is, so that whatever stands at
  // the path (a link, a device) is replaced by the picture, never written
  // through, and a failed write leaves the old picture whole.
  Bytes encoded;
  int made = 0;
  switch (FormatOf(path)) {
    case PictureFormat::PNG:
      made = stbi_write_png_to_func(AppendBytes, &encoded, pixels.width, pixels.height, 3, rgb.data(),
                                    pixels.width * 3);
      break;
    case PictureFormat::JPEG:
      made = stbi_write_jpg_to_func(AppendBytes, &encoded, pixels.width, pixels.height, 3, rgb.data(), JPEG_QUALITY);
      break;
    case PictureFormat::UNKNOWN:
      DebugLog::Write("ScreenCapture: " + path + " does not end in .png, .jpg or .jpeg");
      return false;
  }
  if (!made) {
    DebugLog::Write("ScreenCapture: could not encode " + path);
    return false;
  }
  // A picture goes into a folder that is there; a mistyped folder is not made.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  // An empty folder means a bare file name in the working directory. The test must precede
  // WriteAtomically, which would create the folder.
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    DebugLog::Write("ScreenCapture: could not write " + path + ": there is no folder " + folder.string());
    return false;
  }
  if (auto error = Storage::WriteAtomically(path, encoded)) {
    DebugLog::Write("ScreenCapture: could not write " + path + ": " + *error);
    return false;
  }
  return true;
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
