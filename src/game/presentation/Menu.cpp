/*
 * Connects the menu's button and sliders to the shared settings, the save and the fade. Slider
 * events write into StaticValue, and OnMenu copies those values back into the sliders before it
 * saves. Sharing runs as two sequences: PostSNS starts the capture, then checks storage until the
 * picture file appears and hands it to the share provider with the text and link.
 */
#include "game/presentation/Menu.h"

#include "engine/core/Object.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/Share.h"
#include "engine/platform/Storage.h"
#include "engine/sequence/Waits.h"
#include "game/presentation/BuildSettings.h"
#include "game/presentation/Fade.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

void Menu::OnMenu() {
  // Each object flips its own state, so a mix of shown and hidden ones stays mixed, only swapped.
  for (ObjectRef& object : onOffObj)
    if (Object* shown = object.Get()) shown->SetActive(!shown->IsActiveSelf());
  const float values[] = {StaticValue::bgmVolume, StaticValue::seVolume, StaticValue::side};
  // The list may be shorter than the values: with two sliders, the side is left out.
  for (size_t i = 0; i < slideObj.size() && i < 3; ++i)
    if (Slider* slider = slideObj[i].Get()) slider->SetValue(values[i]);
  if (isPusherGame)
    SaveData::SaveAll(GetScene());
  else
    SaveData::SaveFile();
}

float Menu::SliderValue(size_t index) const {
  const Slider* slider = index < slideObj.size() ? slideObj[index].Get() : nullptr;
  return slider ? slider->Value() : 0.0f;
}

void Menu::ChangeBgmVolume() {
  if (slideObj.size() > 0 && slideObj[0]) StaticValue::bgmVolume = SliderValue(0);
}

void Menu::ChangeSeVolume() {
  if (slideObj.size() > 1 && slideObj[1]) StaticValue::seVolume = SliderValue(1);
}

void Menu::ChangeSide() {
  if (slideObj.size() < 3 || !slideObj[2]) return;
  StaticValue::side = SliderValue(2);  // the side pieces follow it
}

void Menu::BackToTitle() {
  Fade::isFadeIn = true;
  Fade::nextScene = "Title";
}

void Menu::SNSPost() { StartSequence(PostSNS()); }

std::string Menu::ShareText() { return std::string("Zorvexをプレイ中！ ") + "\n" + "#ZRVX "; }

std::string Menu::ShareLink() { return std::string("https://") + build::SHARE_LINK_HOST + SHARE_LINK_PATH; }

Sequence Menu::CaptureAtEndOfFrame(std::string path) {
  // The picture shows the table the player shares, not the menu over it:
  // the menu is away for the frame captured and back for the next.
  std::vector<ObjectRef> hidden;
  for (ObjectRef& object : onOffObj)
    if (Object* shown = object.Get(); shown && shown->IsActiveSelf()) {
      shown->SetActive(false);
      // Remembers just the objects hidden here, so those hidden beforehand stay hidden afterwards.
      hidden.push_back(object);
    }
  co_await EndOfFrame();
  ScreenCapture::CaptureScreenshot(path);
  for (ObjectRef& object : hidden)
    if (Object* shown = object.Get()) shown->SetActive(true);
}

Sequence Menu::PostSNS() {
  const std::string imgPath = Storage::DataDirectory() + SCREENSHOT_FILE;
  // A picture left from an earlier share would end the wait below at once, before the new one is
  // written.
  Storage::Delete(imgPath);
  StartSequence(CaptureAtEndOfFrame(imgPath));
  // The picture is written between frames; look for it once a frame.
  while (!Storage::Exists(imgPath)) co_await NextFrame();
  Sharing::Provider().Share({ShareText(), ShareLink(), imgPath});
}

}  // namespace zorvex::game
