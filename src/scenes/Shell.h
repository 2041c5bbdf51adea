#pragma once
// The shell every game scene shares, added last to the scene's data so that
// it draws over the scene:
//  - the menu: a round button at the upper right that opens a panel with
//    sliders for the music and effect volumes and (pusher scene only) the
//    table side, a close button, a button back to the title and one that
//    shares a screenshot; while it is open a dimmed backdrop takes every press
//    that misses the panel, so the table cannot be played through it;
//  - the advert placements: the banner along the bottom of the screen and a
//    full-screen advert kept loaded for the scene to show;
//  - the fade picture that every scene change goes through.
// The title screen has only the fade (AddFade).
//
// Also the small scene pieces the shell's screens are made of: buttons that
// sink while held, and pictures placed at their native size.

#include <functional>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SafeAreaAnchor.h"

namespace zorvex {
class Object;
class Scene;
}  // namespace zorvex

namespace zorvex::game {
class Fade;
}

namespace zorvex::scenes {

enum class ShellKind { PUSHER, BET };

// Object names, for the scenes that link to them and for tests.
inline constexpr const char* FADE_OBJECT = "Fade";
inline constexpr const char* MENU_OBJECT = "Menu";
inline constexpr const char* MENU_BUTTON = "MenuButton";
inline constexpr const char* MENU_BACKDROP = "MenuBackdrop";
inline constexpr const char* MENU_PANEL = "MenuPanel";
inline constexpr const char* CLOSE_BUTTON = "CloseButton";
inline constexpr const char* MUSIC_SLIDER = "MusicSlider";
inline constexpr const char* SOUND_SLIDER = "SoundSlider";
inline constexpr const char* SIDE_SLIDER = "SideSlider";
inline constexpr const char* BACK_TO_TITLE_BUTTON = "BackToTitleButton";
inline constexpr const char* SHARE_BUTTON = "ShareButton";
// The game's version, at the foot of the menu's board.
inline constexpr const char* MENU_VERSION_LINE = "VersionLine";
inline constexpr const char* INTERSTITIAL_OBJECT = "AdMobInterstitial";
inline constexpr const char* BANNER_OBJECT = "AdmobBanner";

void AddShell(Scene& scene, ShellKind kind);

// The full-screen fade picture, covering the screen as the scene opens.
// Build it last: it must lie over everything built before it.
game::Fade& AddFade(Scene& scene);

// A tappable picture at its native size on the canvas, under `parent` if
// given: calls onTap when a press that began on it is released over it, and
// sinks a little while held, as a physical button does.
Object& AddButton(Scene& scene, const char* name, const Sprite& picture, Vector2 position,
                  std::function<void()> onTap, Object* parent = nullptr);
// A counter panel kept at a point of the safe area (on portrait and on
// landscape screens, see ScreenPlan.h): its caption and, in an object named
// `name`, the digit display the shared values link to ("CoinsDigit",
// "WinCoinsDigit"). The panel is "<name>Panel".
Object& AddCounter(Scene& scene, const char* name, const char* caption, const SafeAreaAnchor::Placement& portrait,
                   const SafeAreaAnchor::Placement& landscape);
// A picture at its native size (times `scale`) that lets presses through.
Object& AddPicture(Scene& scene, const char* name, const Sprite& picture, Vector2 position, Object* parent = nullptr,
                   float scale = 1.0f);

}  // namespace zorvex::scenes
