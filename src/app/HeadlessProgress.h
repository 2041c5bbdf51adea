#pragma once
// The progress of a long headless run, shown on stderr when a person is
// watching it (stderr is a terminal): game time done, how many times faster
// than real time it runs, and the coins on the table. One line, rewritten in
// place about once a second of wall time; nothing when stderr is a file or a
// pipe, so logs and tests stay clean.

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace zorvex {
class Runtime;
}

namespace zorvex::app {

class HeadlessProgress {
 public:
  // gameSeconds: the run's length in game time, when it has one.
  HeadlessProgress(std::FILE* out, std::optional<double> gameSeconds);
  ~HeadlessProgress();
  HeadlessProgress(const HeadlessProgress&) = delete;
  HeadlessProgress& operator=(const HeadlessProgress&) = delete;

  void AfterFrame(const Runtime& runtime);

  // The text of one progress line (without the carriage return).
  static std::string Line(double gameSeconds, std::optional<double> totalSeconds, double wallSeconds,
                          size_t coinsOnTable);

 private:
  using Clock = std::chrono::steady_clock;
  std::FILE* out_;
  std::optional<double> total_;
  bool shown_ = false;
  bool enabled_;
  Clock::time_point started_ = Clock::now();
  Clock::time_point nextShow_ = started_ + std::chrono::seconds(1);
};

}  // namespace zorvex::app
