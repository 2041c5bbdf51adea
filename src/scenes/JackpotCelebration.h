#pragma once
// The jackpot celebration's overlay, as a template that the jackpot chance
// spawns when its ball falls into the jackpot pocket: a dimming filter over
// the whole screen, two glow layers behind the logo, and the "JACKPOT!" logo
// itself with the coins won under it, with the JackpotAnim that plays them
// and removes the overlay.
//
// The overlay is a screen element; spawn it after the scene's other screen
// elements and before its shell, or it draws under them.

namespace zorvex::scenes {

inline constexpr const char* JACKPOT_CANVAS_TEMPLATE = "Prefabs/JackpotCanvas";
// Object names inside the overlay, for tests.
inline constexpr const char* JACKPOT_FILTER = "JackpotFilter";
inline constexpr const char* JACKPOT_LOGO = "JackpotLogo";
inline constexpr const char* JACKPOT_FLASH = "JackpotFlash";
inline constexpr const char* JACKPOT_GLOW = "JackpotGlow";
inline constexpr const char* JACKPOT_AMOUNT = "JackpotAmount";

void RegisterJackpotCelebration();

}  // namespace zorvex::scenes
