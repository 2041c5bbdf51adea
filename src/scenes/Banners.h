#pragma once
// The banners that slide across a game scene's screen: the chance banner
// (ChanceInfo) and the scene's win banner, each on a bar of its own that sets
// its height, so that a win may pass while a chance is still leaving. Build
// them after the scene's counters and before its shell, so that they draw
// over the table and the counters and under the menu and the fade.
//
// The bet game has a chance banner too: its win banner holds back while
// chances wait, and only a chance banner empties their queue, so chances
// left over from the pusher table would otherwise keep its wins back for good.

namespace zorvex {
class Scene;
}

namespace zorvex::scenes {

// Object names, for tests and for the scenes' own use.
inline constexpr const char* CHANCE_BANNER = "ChanceInfo";
inline constexpr const char* WIN_BANNER = "WinInfo";
inline constexpr const char* WIN_BANNER_DIGITS = "WinInfoDigit";
inline constexpr const char* BET_WIN_BANNER = "WinInfo2";
inline constexpr const char* BET_WIN_BANNER_DIGITS = "WinInfo2Digit";
inline constexpr const char* BET_WIN_BANNER_MULTIPLIER = "WinInfo2BaiDigit";

// The table's banners ride in a band along the bottom (ScreenPlan.h).
// The bet game's column of seesaws fills the screen and its bet row sits at
// the bottom: its win passes across the middle, its chances above it.
inline constexpr float BET_CHANCE_BANNER_Y = 380.0f;
inline constexpr float BET_WIN_BANNER_Y = 0.0f;

// The pusher scene's banners: chances and the bonus wins.
void AddBanners(Scene& scene);
// The bet game's: chances and the bet wins with their multipliers.
void AddBetGameBanners(Scene& scene);

}  // namespace zorvex::scenes
