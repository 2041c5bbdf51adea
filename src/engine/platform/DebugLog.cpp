/*
 * Sends each line to the installed sink, or to stderr when there is none; LogCapture installs
 * itself as the sink.
 */
#include "engine/platform/DebugLog.h"

#include <cstdio>
#include <utility>

namespace zorvex {
namespace {
DebugLog::Sink& CurrentSink() {
  static DebugLog::Sink sink;
  return sink;
}
}  // namespace

void DebugLog::Write(std::string_view line) {
  if (const Sink& sink = CurrentSink()) {
    sink(line);
    return;
  }
  // A string_view need not end in a null character, so its length goes in as the precision.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

DebugLog::Sink DebugLog::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

LogCapture::LogCapture() {
  previous_ = DebugLog::SetSink([this](std::string_view line) { lines_.emplace_back(line); });
}

// Captures must end in reverse order of creation, for each puts back the sink it found.
LogCapture::~LogCapture() { DebugLog::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace zorvex
