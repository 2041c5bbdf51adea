#pragma once
// The slot machine: a row of seven cards with a running lamp that spends the
// spins stocked by the sweeping sensor. A spin draws its result from the
// table of the mode whose cards are on show, runs the lamp along the row
// until it stops on a card with that result, blinks it and pays: coins into
// the payout queue, a ball onto the table, or a challenge icon for a
// lottery. When the mode has changed since the cards were laid out, the spin
// first turns the cards over to the new layout.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Sequence.h"
#include "game/state/SlotShared.h"

namespace zorvex::game {

class LottaryManager;

class Slot : public Component, public SlotShared {
 public:
  enum class SLOT : int32_t { MISS = 0, WIN5, WIN10, WIN20, WIN30, FIN, BALL, VOXEL_CHALLENGE, JPC };

  static constexpr int32_t CARD_COUNT = 7;
  // A spin's result comes from one draw of 0 to DRAWS - 1, read by ResultFor.
  static constexpr int32_t DRAWS = 1000;
  static constexpr int32_t SYMBOL_COUNT = 9;
  static constexpr int32_t STOCK_LAMP_COUNT = 10;

  // The symbols, by their index in `slotSprite`.
  static constexpr int32_t SYMBOL_MISS = 0;
  static constexpr int32_t SYMBOL_BALL = 1;
  static constexpr int32_t SYMBOL_VOXEL_CHALLENGE = 2;
  static constexpr int32_t SYMBOL_JPC = 3;
  static constexpr int32_t SYMBOL_WIN5 = 4;
  static constexpr int32_t SYMBOL_WIN10 = 5;
  static constexpr int32_t SYMBOL_WIN20 = 6;
  static constexpr int32_t SYMBOL_FIN = 7;
  static constexpr int32_t SYMBOL_WIN30 = 8;

  // The symbol each card shows in a mode, card 0 first.
  using Layout = std::array<int32_t, CARD_COUNT>;
  static constexpr Layout NORMAL_LAYOUT{SYMBOL_BALL, SYMBOL_VOXEL_CHALLENGE, SYMBOL_MISS, SYMBOL_JPC,
                                        SYMBOL_WIN5, SYMBOL_VOXEL_CHALLENGE, SYMBOL_BALL};
  static constexpr Layout FEVER_LAYOUT{SYMBOL_WIN10, SYMBOL_WIN20, SYMBOL_MISS, SYMBOL_JPC,
                                       SYMBOL_FIN,   SYMBOL_VOXEL_CHALLENGE, SYMBOL_BALL};
  static constexpr Layout SUPER_FEVER_LAYOUT{SYMBOL_WIN10, SYMBOL_WIN30, SYMBOL_WIN5, SYMBOL_JPC,
                                             SYMBOL_WIN5,  SYMBOL_VOXEL_CHALLENGE, SYMBOL_BALL};
  static const Layout& LayoutOf(SLOT_MODE mode);
  // The layout the back faces take while the cards turn over to `mode`:
  // both fevers show the fever faces.
  static const Layout& BackLayoutOf(SLOT_MODE mode);

  // The lamp's tints: on the lit card, and on the others.
  static constexpr Color LAMP_ON{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color LAMP_OFF{0.2f, 0.2f, 0.2f, 1.0f};
  // The stock lamps' tints: a stocked spin, and an empty place.
  static constexpr Color STOCK_ON{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color STOCK_OFF{0.4f, 0.4f, 0.4f, 1.0f};

  // The lamp's first steps: it starts on the middle card, heading for card 6.
  static constexpr int32_t FIRST_LAMP_SLOT = 3;
  // The lamp run's first step time, how much each step takes off it down to
  // its floor, and the waits after it stops and between the blinks (seconds).
  static constexpr float FIRST_STEP_SECONDS = 0.2f;
  static constexpr float STEP_SPEED_UP = 0.02f;
  static constexpr float FASTEST_BEFORE_SPEED_UP = 0.08f;
  static constexpr float STOP_SECONDS = 0.7f;
  static constexpr float BLINK_SECONDS = 0.2f;
  static constexpr int32_t BLINKS = 8;
  static constexpr float REST_SECONDS = 0.5f;
  // The card flip: each card turns from 0 to 180 degrees about its x axis.
  static constexpr float FLIP_STEP = 0.1f;

  // A spin's result and the card it stops on.
  struct Hit {
    SLOT hit = SLOT::MISS;
    int32_t hitValue = 0;
    bool operator==(const Hit&) const = default;
  };
  // The result of a spin that drew `a` (0 to 999) in `mode` with `fieldBall`
  // balls on the table. The rows that choose between two cards make a second
  // draw, `secondDraw` (an integer draw over (0, 2)), and only they make it,
  // so a spin draws exactly as many numbers as its row asks for.
  static Hit ResultFor(SLOT_MODE mode, int32_t a, int32_t fieldBall, const std::function<int32_t()>& secondDraw);

  // Settings, from the scene: the seven cards, position 0 to 6 along the row,
  // each drawn by a sprite renderer whose tint is the lamp, and the back face
  // of each (a sprite renderer too), turned with its card.
  std::array<ObjectRef, CARD_COUNT> slotObj;
  std::array<ObjectRef, CARD_COUNT> slotObj2;
  // What a ball result drops, where (world units) and turned how.
  const Template* ballObj = nullptr;
  Vector3 ballDropPosition;
  // The symbols, by index (SYMBOL_MISS ...).
  std::array<const Sprite*, SYMBOL_COUNT> slotSprite{};
  // Where the challenge icons of won lotteries are added.
  Ref<LottaryManager> lotManager;
  // The stock lamps, one per stocked spin, each a sprite renderer.
  std::array<ObjectRef, STOCK_LAMP_COUNT> slotStockObj;

  void Start() override;
  void FixedUpdate() override;

  void StockUpdate();
  // Lights the card at targetSlot and dims the others.
  void SetLamp(int32_t targetSlot);
  // Lights or dims one card, leaving the others as they are.
  void SetLampColor(int32_t targetSlot, bool isOn);
  // Moves the lamp one card on, turning at the ends of the row.
  void ChangeLamp();
  // The card from which the lamp, going the way it goes now, steps onto nowID.
  int32_t GetBeforeID(int32_t nowID) const;
  // Turns the cards over one by one to the layout of the mode now set.
  Sequence SlotModeSelector();
  // One spin, from the draw to the payout.
  Sequence SlotStarter();

 private:
  void SetCardTint(int32_t card, const Color& tint);
  void SetCardTurn(int32_t card, float xDegrees);
  void PlaySlotTick();
  void DropBall();
  // A voxel challenge or a jackpot chance: its icon, through the lottery manager.
  void StartChallenge(SLOT hit);

  bool canSlot = true;
  SLOT_MODE nowSlotMode = SLOT_MODE::NORMAL;
  int32_t nowLampSlot = FIRST_LAMP_SLOT;
  bool isUp = true;
};

}  // namespace zorvex::game
