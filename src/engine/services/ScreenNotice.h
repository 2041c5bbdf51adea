#pragma once
// A short notice over the bottom of the screen: a dark rounded box with a
// line or two of text, drawn in the current scene and removed after a few
// seconds of game time. The share facility says where its picture went with
// one; ScreenNotices shows the game's own notices (Notices) with one.

#include <string>

#include "engine/platform/Notices.h"

namespace zorvex {

class Runtime;

// Shows `text` ('\n' breaks lines) as the object `objectName` of the current
// scene, replacing a notice of that name still showing; gone after `seconds`.
void ShowScreenNotice(Runtime& runtime, const std::string& objectName, const std::string& text, float seconds);

class ScreenNotices : public NoticeProvider {
 public:
  static constexpr float NOTICE_SECONDS = 5.0f;
  static constexpr const char* NOTICE_OBJECT = "GameNotice";

  // The runtime must outlive the provider.
  explicit ScreenNotices(Runtime& runtime) : runtime_(runtime) {}
  void Show(const std::string& text) override;

 private:
  Runtime& runtime_;
};

}  // namespace zorvex
