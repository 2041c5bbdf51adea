/*
 * Builds the menu, advert and fade objects of a scene, plus the picture, button and counter pieces
 * that screens are assembled from. AddShell runs AddMenu, then creates the two advert objects,
 * then calls AddFade, and that order matters because later objects draw over earlier ones. Taps
 * and slider moves reach the menu through listeners that hold a Ref and check it on each call.
 * Decorations have their presses switched off so that a press reaches the control under them.
 * Child positions are offsets from the parent's centre, with y growing upward.
 */
#include "scenes/Shell.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutPart.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/SinksWhileHeld.h"
#include "engine/ui/Slider.h"
#include "game/presentation/AdMobInterstitial.h"
#include "game/presentation/AdmobBanner.h"
#include "game/presentation/DigitSystem.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Menu.h"
#include "scenes/Pictures.h"
#include "scenes/ScreenPlan.h"
#include "scenes/ShellPictures.h"

namespace zorvex::scenes {
namespace {

constexpr Vector2 PANEL_AT{0.0f, 30.0f};
const Color BACKDROP = Color(0.0f, 0.0f, 0.02f, 0.62f);

// Calls a menu operation, if the menu is still there.
std::function<void()> Call(Ref<game::Menu> menu, void (game::Menu::*operation)()) {
  // The closure keeps the Ref and resolves it at each tap, so a button that outlives the menu does
  // nothing instead of following a stale pointer.
  return [menu, operation] {
    if (game::Menu* m = menu.Get()) (m->*operation)();
  };
}

// The fill and knob hang under the track, so placing the track places all three. The caption
// belongs to the panel instead and sits 64 higher: a row at 330 has its caption at 394. Only the
// track takes presses, because the Slider is on that object.
Slider& AddSlider(Scene& scene, const char* name, ShellPictures::Row row, float y, Object& panel) {
  Object& caption = AddPicture(scene, "Caption", ShellPictures::RowCaption(row), {-110.0f, y + 64.0f}, &panel);
  (void)caption;
  Object& object = scene.CreateObject(name, &panel);
  object.GetTransform().SetLocalPosition({0.0f, y, 0.0f});
  const Vector2 size{ShellPictures::SLIDER_WIDTH, ShellPictures::SLIDER_HEIGHT};
  object.AddComponent<Image>(&ShellPictures::SliderTrack(), size);
  Object& fill = scene.CreateObject("Fill", &object);
  // Starts at the full width of the track, and is 10 less tall than the groove so that 5 of the
  // groove shows above and below it.
  fill.AddComponent<Image>(&ShellPictures::SliderFill(), Vector2{size.x, ShellPictures::SLIDER_GROOVE - 10.0f})
      .takesPresses = false;
  Object& knob = AddPicture(scene, "Knob", ShellPictures::SliderKnob(), {}, &object);
  Slider& slider = object.AddComponent<Slider>();
  slider.fill = fill;
  slider.handle = knob;
  return slider;
}

// The rows of the panel, from the top: each slider with its caption, then the two buttons.
struct PanelLayout {
  // AddMenu reads entries 0 and 1 for either kind and entry 2 for PUSHER, so LayoutFor must supply
  // at least that many.
  std::vector<float> sliderRows;
  float buttonRow;
};

// Heights are measured from the panel's centre. The pusher rows step down by 220, and the buttons
// lie 220 below the last of them; the other kind has two rows 260 apart, with the buttons 280
// lower.
PanelLayout LayoutFor(ShellKind kind) {
  if (kind == ShellKind::PUSHER) return {{330.0f, 110.0f, -110.0f}, -330.0f};
  return {{300.0f, 40.0f}, -240.0f};
}

// The button, backdrop and panel are created in that order, so an open backdrop covers the menu
// button and the panel lies over both. The close button on the panel calls the same OnMenu as the
// menu button.
void AddMenu(Scene& scene, ShellKind kind) {
  game::Menu& menu = scene.CreateObject(MENU_OBJECT).AddComponent<game::Menu>();
  menu.isPusherGame = kind == ShellKind::PUSHER;
  const Ref<game::Menu> menuRef = menu;

  // At the top right, in the counters' row (ScreenPlan.h).
  Object& button = AddButton(scene, MENU_BUTTON, ShellPictures::MenuIcon(), {}, Call(menuRef, &game::Menu::OnMenu));
  button.AddComponent<SafeAreaAnchor>(plan::MENU_PORTRAIT, plan::MENU_LANDSCAPE).Place();
  button.AddComponent<LayoutPart>("menu button", LayoutPart::Kind::HUD);

  // While the menu is open the table behind it is dimmed and cannot be pressed.
  Object& backdrop = scene.CreateObject(MENU_BACKDROP);
  // Only the tint is given here, with no picture and no size; the COVER anchor stretches it over
  // the screen.
  backdrop.AddComponent<Image>(nullptr, Vector2{}, BACKDROP);
  backdrop.AddComponent<ScreenAnchor>(ScreenAnchor::Fit::COVER).Place();
  backdrop.AddComponent<PointerHandler>();

  Object& panel = scene.CreateObject(MENU_PANEL);
  panel.GetTransform().SetLocalPosition({PANEL_AT.x, PANEL_AT.y, 0.0f});
  Image& board = panel.AddComponent<Image>(&ShellPictures::Panel(), Vector2{});
  board.SetNativeSize();
  panel.AddComponent<PointerHandler>();  // presses between the controls stay on the board
  // The header, close button, badge and version line are placed from this edge and follow a change
  // of PANEL_HEIGHT. The rows from LayoutFor are fixed numbers and do not.
  const float top = ShellPictures::PANEL_HEIGHT * 0.5f;
  AddPicture(scene, "Header", ShellPictures::PanelHeader(), {0.0f, top - 20.0f}, &panel);
  AddButton(scene, CLOSE_BUTTON, ShellPictures::CloseIcon(), {ShellPictures::PANEL_WIDTH * 0.5f - 60.0f, top - 60.0f},
            Call(menuRef, &game::Menu::OnMenu), &panel);

  const PanelLayout layout = LayoutFor(kind);
  Slider& music = AddSlider(scene, MUSIC_SLIDER, ShellPictures::Row::MUSIC, layout.sliderRows[0], panel);
  music.AddListener([menuRef](float) {
    if (game::Menu* m = menuRef.Get()) m->ChangeBgmVolume();
  });
  Slider& sound = AddSlider(scene, SOUND_SLIDER, ShellPictures::Row::SOUND, layout.sliderRows[1], panel);
  sound.AddListener([menuRef](float) {
    if (game::Menu* m = menuRef.Get()) m->ChangeSeVolume();
  });
  // The order is a contract with the menu: music at 0, sound at 1, and the side slider appended at
  // 2 for PUSHER alone.
  menu.slideObj = {music, sound};
  if (kind == ShellKind::PUSHER) {
    // 0 stands the side pieces at the front of the side edges, 1 beside the pusher.
    const float y = layout.sliderRows[2];
    Slider& side = AddSlider(scene, SIDE_SLIDER, ShellPictures::Row::SIDE, y, panel);
    side.AddListener([menuRef](float) {
      if (game::Menu* m = menuRef.Get()) m->ChangeSide();
    });
    // The end words are centred 60 inside the ends of the track and 62 below it, so a row at -110
    // has them at -172.
    const float end = ShellPictures::SLIDER_WIDTH * 0.5f - 60.0f;
    AddPicture(scene, "Front", ShellPictures::SideEndFront(), {-end, y - 62.0f}, &panel);
    AddPicture(scene, "Back", ShellPictures::SideEndBack(), {end, y - 62.0f}, &panel);
    menu.slideObj.push_back(side);
  }
  // Half a button plus 30 on either side of the middle keeps a gap of 60 between the two, whatever
  // their width.
  const float buttonX = ShellPictures::SMALL_BUTTON_WIDTH * 0.5f + 30.0f;
  AddButton(scene, BACK_TO_TITLE_BUTTON, ShellPictures::TitleButton(), {-buttonX, layout.buttonRow},
            Call(menuRef, &game::Menu::BackToTitle), &panel);
  AddButton(scene, SHARE_BUTTON, ShellPictures::ShareButton(), {buttonX, layout.buttonRow},
            Call(menuRef, &game::Menu::SNSPost), &panel);
  AddPicture(scene, "Badge", ShellPictures::Logo(), {0.0f, -top + 150.0f}, &panel, 0.42f);
  AddPicture(scene, MENU_VERSION_LINE, ShellPictures::VersionLine(), {0.0f, -top + 60.0f}, &panel);

  menu.onOffObj = {backdrop, panel};
  // The scene opens with the menu closed. The sliders and buttons are children of the panel, so
  // these two objects cover everything the menu shows when open.
  backdrop.SetActive(false);
  panel.SetActive(false);
}

}  // namespace

Object& AddPicture(Scene& scene, const char* name, const Sprite& picture, Vector2 position, Object* parent,
                   float scale) {
  Object& object = scene.CreateObject(name, parent);
  object.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
  Image& image = object.AddComponent<Image>(&picture, Vector2{});
  image.SetNativeSize();
  // Has to follow SetNativeSize, which sets the size being scaled. The menu's badge passes 0.42,
  // which takes the 1000 by 330 logo to 420 by about 139.
  image.size = image.size * scale;
  image.takesPresses = false;
  return object;
}

Object& AddButton(Scene& scene, const char* name, const Sprite& picture, Vector2 position,
                  std::function<void()> onTap, Object* parent) {
  Object& object = scene.CreateObject(name, parent);
  object.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
  // AddPicture clears takesPresses but this does not, since the Button needs presses to land on
  // its image.
  object.AddComponent<Image>(&picture, Vector2{}).SetNativeSize();
  object.AddComponent<Button>().AddListener(std::move(onTap));
  object.AddComponent<SinksWhileHeld>();
  return object;
}

// `name` forms the object names while `caption` picks the label picture, so the two may differ.
// The label and digits are children of the panel, so COUNTER_SCALE and the anchor act on the whole
// counter at once.
Object& AddCounter(Scene& scene, const char* name, const char* caption, const SafeAreaAnchor::Placement& portrait,
                   const SafeAreaAnchor::Placement& landscape) {
  Object& panel = scene.CreateObject(std::string(name) + "Panel");
  panel.GetTransform().SetLocalScale({plan::COUNTER_SCALE, plan::COUNTER_SCALE, 1.0f});
  panel.AddComponent<SafeAreaAnchor>(portrait, landscape).Place();
  Image& back = panel.AddComponent<Image>(&Pictures::Button(), Vector2{440.0f, 150.0f}, Color::Hex(0x1B2233, 0.85f));
  back.takesPresses = false;
  panel.AddComponent<LayoutPart>(std::string(caption) + " counter", LayoutPart::Kind::HUD);

  Object& label = scene.CreateObject(std::string(name) + "Label", &panel);
  label.GetTransform().SetLocalPosition({0.0f, 42.0f, 0.0f});
  label.AddComponent<Image>(&Pictures::CounterLabel(caption), Vector2{220.0f, 48.0f}).takesPresses = false;

  Object& counter = scene.CreateObject(name, &panel);
  counter.GetTransform().SetLocalPosition({0.0f, -20.0f, 0.0f});
  game::DigitSystem& digits = counter.AddComponent<game::DigitSystem>();
  digits.numberSprite = Pictures::CounterDigits();
  digits.centerMode = game::DigitSystem::CENTERING::CENTER;
  digits.length = 2.0f;
  digits.mode = game::DigitSystem::MODE::SCALE_UP;
  digits.maxSize = 1.3f;
  return panel;
}

game::Fade& AddFade(Scene& scene) {
  Object& object = scene.CreateObject(FADE_OBJECT);
  Image& cover = object.AddComponent<Image>(&ShellPictures::FadeCover(), Vector2{});
  cover.takesPresses = false;
  object.AddComponent<ScreenAnchor>(ScreenAnchor::Fit::COVER).Place();
  game::Fade& fade = object.AddComponent<game::Fade>();
  fade.fadeImage = cover;
  return fade;
}

void AddShell(Scene& scene, ShellKind kind) {
  AddMenu(scene, kind);
  scene.CreateObject(INTERSTITIAL_OBJECT).AddComponent<game::AdMobInterstitial>();
  scene.CreateObject(BANNER_OBJECT).AddComponent<game::AdmobBanner>();
  AddFade(scene);
}

}  // namespace zorvex::scenes
