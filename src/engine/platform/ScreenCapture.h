#pragma once
// Screen capture: writes the last drawn frame to a picture file, PNG or
// JPEG by the file's ending (.png, .jpg or .jpeg). Ask for it after the
// frame is drawn, for example from a sequence waiting for the end of the frame.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvex {

// Pixels of a drawn frame: RGBA, rows from the top.
struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Whatever holds the drawn frame (the OpenGL renderer).
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  // False when no frame has been drawn yet.
  virtual bool ReadFrame(FramePixels& out) = 0;
};

class ScreenCapture {
 public:
  // Writes the last drawn frame. False, with a log line, when nothing draws
  // (the null renderer) or the file cannot be written.
  static bool CaptureScreenshot(const std::string& path);
  // Writes pixels as a picture file; the alpha channel is dropped (a screen is opaque).
  static bool WritePicture(const std::string& path, const FramePixels& pixels);

  static void SetFrameSource(FrameSource* source) { source_ = source; }
  static FrameSource* Source() { return source_; }

 private:
  static inline FrameSource* source_ = nullptr;
};

}  // namespace zorvex
