#pragma once
// The in-game menu of both game scenes: one button opens and closes a panel
// with sliders for the music volume, the effect volume and (pusher scene
// only) the table side, a button back to the title, and a button that shares
// a screenshot with a short text and a link. Opening or closing saves.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Slider.h"

namespace zorvex::game {

class Menu : public Component {
 public:
  static constexpr const char* SCREENSHOT_FILE = "/sns.jpg";
  static constexpr const char* SHARE_LINK_PATH = "/Games/Quillmarsh/Zorvex/";

  // Settings, from the scene.
  std::vector<ObjectRef> onOffObj;      // the panel and its controls, shown and hidden together
  std::vector<Ref<Slider>> slideObj;    // music volume, effect volume, table side (pusher only)
  bool isPusherGame = false;

  // Bound to the menu button (and whatever closes the menu).
  void OnMenu();
  // Bound to the sliders' value-changed events.
  void ChangeBgmVolume();
  void ChangeSeVolume();
  void ChangeSide();
  // Bound to the menu's buttons.
  void BackToTitle();
  void SNSPost();

  static std::string ShareText();
  static std::string ShareLink();

 private:
  Sequence PostSNS();
  Sequence CaptureAtEndOfFrame(std::string path);
  float SliderValue(size_t index) const;
};

}  // namespace zorvex::game
