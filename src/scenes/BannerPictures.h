#pragma once
// The pictures of the banners that slide across the table: one plate for
// each chance (a lottery starting, a fever starting or ending, the treasure
// time, the jackpot) and the plates behind the win numbers of the pusher
// game and of the bet game. The numbers themselves are the gold banner
// digits (Pictures::BannerDigits). Painted from code on first use (see
// engine/render/Picture.h) and kept for the process, so images may point at
// them freely.
//
// All are night-purple plates in a gold frame with a neon line and marquee
// lamps, as the cabinet's marquee is; each chance has its own neon colour.

#include <array>

#include "engine/render/Sprite.h"
#include "game/lottery/ChanceInfo.h"

namespace zorvex::scenes {

class BannerPictures {
 public:
  static constexpr int CHANCE_WIDTH = 1000;
  static constexpr int CHANCE_HEIGHT = 300;
  static constexpr int WIN_WIDTH = 940;
  static constexpr int WIN_HEIGHT = 330;
  static constexpr int BET_WIN_WIDTH = 940;
  static constexpr int BET_WIN_HEIGHT = 420;

  // Where the plates leave room for their numbers, in canvas units from the
  // plate's centre (y up), for the scene to put the displays there.
  static constexpr float WIN_DIGITS_Y = -8.0f;
  static constexpr float BET_WIN_DIGITS_Y = 22.0f;
  static constexpr float MULTIPLIER_X = -40.0f;  // the first digit's centre, just after the "x"
  static constexpr float MULTIPLIER_Y = -116.0f;
  static constexpr float MULTIPLIER_SCALE = 0.6f;

  using ChanceId = game::ChanceInfo::CHANCE_SPRITE_ID;

  static const Sprite& Chance(ChanceId id);
  // The nine, indexed by chance, as ChanceInfo takes them.
  static const std::array<const Sprite*, game::ChanceInfo::CHANCE_SPRITE_COUNT>& Chances();
  // "YOU WIN ... COINS", with the middle left for the number.
  static const Sprite& WinPlate();
  // "BET WIN", the middle left for the win and a "x" pill below it for the multiplier.
  static const Sprite& BetWinPlate();

  // Paints everything now, at start-up, rather than on first use.
  static void MakeAll();
};

}  // namespace zorvex::scenes
