#pragma once
// The chance banner: slides a picture across the screen for each chance
// event (a lottery starting, a fever starting or ending, the treasure time),
// one at a time, in the order they were queued. Anyone may queue one by
// appending to `chanceBuf`; an item leaves the queue as its banner begins.
//
// While chance items wait, the win banners hold back (WinInfo, WinInfo2), so
// the announcement of a bonus comes before the coins it pays.

#include <array>
#include <cstdint>
#include <deque>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Sequence.h"

namespace zorvex::game {

class ChanceInfo : public Component {
 public:
  enum class CHANCE_SPRITE_ID : int32_t {
    SEE_SAW = 0,
    VOXEL = 1,
    PJPC = 2,
    PJPC_NEXT = 3,
    PJP = 4,
    FINISH = 5,
    FEVER = 6,
    SUPER_FEVER = 7,
    TREASURE_TIME = 8,
  };
  static constexpr int32_t CHANCE_SPRITE_COUNT = 9;

  // The banner comes in from here and leaves toward the opposite edge.
  static constexpr float EDGE = 1550.0f;

  // Setting, from the scene: the picture of each chance, by value. The
  // banner's object carries the image that shows it.
  std::array<const Sprite*, CHANCE_SPRITE_COUNT> chanceSprite{};

  // The chance queue, for the life of the process.
  static inline std::deque<CHANCE_SPRITE_ID> chanceBuf;

  void Start() override;

 private:
  Sequence ChanceInfoStart();
  void ShowPicture(CHANCE_SPRITE_ID id);
};

}  // namespace zorvex::game
