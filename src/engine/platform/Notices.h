#pragma once
// Short notices to the player about the game itself rather than its play: a
// save that could not be written, for example. In a window a notice shows
// for a few seconds over the bottom of the screen; headless it goes to the
// terminal; by default (tests) it is only recorded.

#include <memory>
#include <string>
#include <vector>

namespace zorvex {

class NoticeProvider {
 public:
  virtual ~NoticeProvider() = default;
  virtual void Show(const std::string& text) = 0;
};

// Keeps every notice, for tests.
class RecordingNotices : public NoticeProvider {
 public:
  void Show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

class Notices {
 public:
  // The process's provider; a RecordingNotices until the application sets another.
  static NoticeProvider& Provider();
  static void SetProvider(std::unique_ptr<NoticeProvider> provider);
  static void Show(const std::string& text) { Provider().Show(text); }
};

}  // namespace zorvex
