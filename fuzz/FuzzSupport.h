#pragma once
// What both save-file fuzz programs share: a private data directory that
// holds nothing but the input of the moment, the game's log kept per input
// (printed only when that input fails, so a run is not drowned in the
// loaders' complaints about damaged files), and the abort that libFuzzer
// reports as a crash with the input that caused it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DebugLog.h"
#include "engine/platform/Storage.h"
#include "support/SaneState.h"

namespace zorvex::fuzz {

class DataDirectory {
 public:
  // Under $TMPDIR: scripts/fuzz points it at a folder of its own in memory
  // (the loaders and the main file's save-and-reload check write and flush
  // files on every input) and removes that folder afterwards, since a
  // program that aborts on a finding never runs this destructor.
  DataDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvex-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("zorvex fuzz: no private data directory");
      std::abort();
    }
    path_ = pattern;
    Storage::SetDataDirectory(path_);
  }
  ~DataDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;

  // Empties the directory (an earlier input may have left a damaged copy,
  // a journal or a saved file) and puts the input there as `file`.
  void Hold(const std::string& file, const uint8_t* data, size_t size) const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) std::filesystem::remove_all(entry, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
      std::fprintf(stderr, "zorvex fuzz: could not write %s\n", file.c_str());
      std::abort();
    }
  }

 private:
  std::string path_;
};

// Keeps the game's log lines of one input.
class InputLog {
 public:
  InputLog() {
    DebugLog::SetSink([this](std::string_view line) {
      if (lines_.size() < 64) lines_.emplace_back(line);
    });
  }
  ~InputLog() { DebugLog::SetSink(nullptr); }
  InputLog(const InputLog&) = delete;
  InputLog& operator=(const InputLog&) = delete;
  void Clear() { lines_.clear(); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// Stops the run on an unsound state, saying why; libFuzzer keeps the input.
inline void AbortOn(const testing::Faults& faults, const InputLog& log, const char* loader) {
  if (faults.empty()) return;
  std::fprintf(stderr, "\n%s left an unsound state:\n", loader);
  for (const std::string& fault : faults) std::fprintf(stderr, "  %s\n", fault.c_str());
  std::fprintf(stderr, "the game's log for this input:\n");
  for (const std::string& line : log.Lines()) std::fprintf(stderr, "  | %s\n", line.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace zorvex::fuzz
