#pragma once
// The game's diagnostic lines. They go to stderr; a test can capture them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvex {

class DebugLog {
 public:
  using Sink = std::function<void(std::string_view line)>;

  static void Write(std::string_view line);
  // Replaces where lines go (nullptr: back to stderr). Returns the previous sink.
  static Sink SetSink(Sink sink);
};

// Collects every line written while it lives, instead of printing them.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view text) const;

 private:
  std::vector<std::string> lines_;
  DebugLog::Sink previous_;
};

}  // namespace zorvex
