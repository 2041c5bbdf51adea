#pragma once
// The treasure game: a card-picking bonus won in the voxel lottery. Its
// overlay shows fifteen closed cards that slide up into view; the player
// taps them one at a time, each flips over to show its prize and a small
// copy of the prize joins the tally at the top. Prizes add coins to the
// game's total, double it (and the tally with it), queue a jackpot chance
// or switch the slot to super fever; the FIN card ends the game, and the
// cards not picked turn over too, shaded, so the player sees what was left.
// Then the cards slide away, the total is owed at once, a win banner is
// queued, `isFinish` tells the voxel lottery, and the overlay removes itself.
// The board behind the cards shows only while the cards are up, so that it
// never stands empty on the screen.
//
// A tap closes the gate and every reveal but FIN opens it again, so the next
// card may be opened while the last is still unfolding; each flip takes its
// tally place when its unfold ends, and joins `gameWin` when its grow-in
// (and, for X2, the doubling) ends.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

namespace zorvex {
struct Sprite;
}  // namespace zorvex

namespace zorvex::game {

class TreasureGame : public Component {
 public:
  enum class HIT : int32_t { WIN10 = 0, WIN20, WIN50, JPC, X2, SUPER_FEVER, FIN, OUT };

  static constexpr int32_t CARD_COUNT = 15;
  static constexpr int32_t PICTURE_COUNT = 8;
  // The deck before its shuffle: worth 350 coins before doubling.
  static constexpr std::array<HIT, CARD_COUNT> DECK{HIT::WIN10, HIT::WIN20, HIT::WIN50, HIT::WIN10, HIT::WIN20,
                                                   HIT::WIN50, HIT::WIN10, HIT::WIN20, HIT::WIN50, HIT::WIN10,
                                                   HIT::WIN50, HIT::WIN50, HIT::JPC,   HIT::X2,    HIT::FIN};

  static constexpr float START_SECONDS = 4.0f;   // after the banner, before the cards come
  static constexpr float FINISH_SECONDS = 3.0f;  // after FIN, before they go
  static constexpr float SLIDE_DISTANCE = 1920.0f;  // the cards come up from this far below (canvas units)
  static constexpr float SLIDE_STEP = 0.05f;     // the slides and the flips: 20 passes
  static constexpr float GROW_STEP = 0.025f;     // a tally picture's grow-in: 41 passes
  // The tally: rows of six pictures from the left, a row lower every six.
  static constexpr int32_t TALLY_ROW = 6;
  static constexpr float TALLY_LEFT_X = -320.0f;
  static constexpr float TALLY_TOP_Y = 570.0f;
  static constexpr float TALLY_SPACING = 128.0f;
  static constexpr float TALLY_WIDTH = 256.0f;
  static constexpr float TALLY_HEIGHT = 128.0f;
  static constexpr float TALLY_SCALE = 0.5f;
  static constexpr float TALLY_GROW_FROM = 2.5f;  // a new picture shrinks from this to TALLY_SCALE
  static constexpr float COPY_DROP = 64.0f;       // an X2 copy sits this much below its picture
  // The shade of a card turned over at the end without being picked.
  static constexpr float UNPICKED_SHADE = 0.55f;

  // Settings, from the overlay's template: the fifteen cards (each with a
  // screen image, disabled until the cards slide in, and a button that calls
  // OnSelectButton with its index), and the card pictures by their index:
  // 1 WIN10, 2 WIN20, 3 WIN50, 4 JPC, 5 X2, 6 SUPER_FEVER, 7 FIN.
  std::array<ObjectRef, CARD_COUNT> treasureButton;
  std::array<const Sprite*, PICTURE_COUNT> treasureSprite{};
  // The board behind the cards (a screen image, disabled in the template):
  // shown as the cards come up, faded out with the tally as they go.
  ObjectRef board;

  // True once a treasure game has paid and removed itself: the voxel
  // lottery's handshake, which clears it before it spawns the overlay.
  static inline bool isFinish = false;

  // The picture index of a card's content; OUT has none (0).
  static int32_t PictureOf(HIT hit);

  void Start() override;
  Sequence StartTreasureGame();
  // A tap on card `button` (0 to 14).
  void OnSelectButton(int32_t button);
  Sequence SelectButton(int32_t id);
  Sequence SizeAnimation(ObjectRef obj);
  void StopButton(Component& bt);

  const std::array<HIT, CARD_COUNT>& PocketHit() const { return pocketHit; }
  const std::vector<ObjectRef>& GameWin() const { return gameWin; }
  int32_t TotalWin() const { return totalWin; }
  bool CanPushButton() const { return canPushButton; }

 private:
  Object& MakeTallyPicture(const Sprite* picture, float x, float y);
  void SetCardsY(const std::array<float, CARD_COUNT>& from, const std::array<float, CARD_COUNT>& to, float progress);
  void DoubleTheTally();
  Sequence TurnOverTheRest();
  void SetBoardAlpha(float alpha);

  std::array<HIT, CARD_COUNT> pocketHit = DECK;
  int32_t count = 0;
  std::vector<ObjectRef> gameWin;
  bool canPushButton = true;
  bool isFinishGame = false;
  int32_t totalWin = 0;
};

}  // namespace zorvex::game
