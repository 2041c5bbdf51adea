#pragma once
// The round controller of the bet game, on the prompt the player taps. A tap
// stakes the bet and starts a round: the round 1 seesaw drops a ball. A
// pocket tells the controller of each ball that lands in it (Landed), and the
// controller settles the ball there and then: it pays the bet times the
// pocket's multiplier, queues a ball for the next round (NEXT), owes a jackpot
// chance (JPC) or ends the ball, and saves. Queued balls are dropped one at a
// time per seesaw; as soon as round 1's ball has landed the player may bet
// again. A jackpot chance won
// on round 5 waits until no ball is in play; then a free tap starts it: the
// seesaws make jackpot pockets and all five drop balls over and over until
// round 1's ball decides it (four OUT landings in a row from the start win
// 1000 times the bet; after any other landing, the next OUT ends it).
//
// The prompt shows one of four pictures: the invitation to tap, a chance
// that waits for the rounds in play, an owed chance that a tap starts, and
// the lock of the first ten seconds. The tap that starts a chance raises its
// banner.
// A tap that cannot start a round because the bet is 0 (no coins left) or
// above the coins held shows a notice saying so, and takes nothing.
//
// The mode's shared state is class-wide: the pockets, the seesaws and the
// bet buttons read it; the controller alone writes it, in Landed and its own
// sequences (tests arrange it directly).

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/Signal.h"
#include "game/betgame/BetSeeSaw.h"

namespace zorvex {
struct Sprite;
}  // namespace zorvex

namespace zorvex::game {

class AdMobInterstitial;

class BetTapToStart : public Component {
 public:
  static constexpr float LOCK_SECONDS = 10.0f;      // after the scene opens, nothing can start
  static constexpr float DROP_DELAY_MIN = 1.0f;     // seconds before a ball is let go
  static constexpr float DROP_DELAY_MAX = 2.5f;
  static constexpr float CHANCE_LEAD_SECONDS = 10.0f;   // chance music before the first balls
  static constexpr float RESULT_PAUSE_SECONDS = 1.0f;   // from the decision to the result
  static constexpr float RESULT_SECONDS = 6.0f;         // the result on the banner
  static constexpr float COOL_DOWN_SECONDS = 10.0f;     // from the result's end to the prompt
  static constexpr int32_t JACKPOT_MULTIPLIER = 1000;
  static constexpr float PULSE_STEP = 0.025f;           // one pulse every 80 physics steps
  static constexpr float NOTICE_SECONDS = 2.5f;         // a refused tap's notice

  enum class INFO : size_t { TAP = 0, CHANCE_WAITS = 1, LOCKED = 2, CHANCE_READY = 3 };
  static constexpr size_t INFO_COUNT = 4;
  // Why a tap takes nothing.
  enum class REFUSAL { NONE, BUSY, NO_COINS, BET_ABOVE_COINS };

  // Settings, from the scene.
  std::array<Ref<BetSeeSaw>, 5> betSeeSaw;       // rounds 1 to 5
  std::array<const Sprite*, INFO_COUNT> infoSprite{};  // by INFO
  std::array<const Sprite*, 10> numSprite{};     // digits 0 to 9
  std::array<ObjectRef, 4> bufferObj;            // count digits of rounds 2 to 5 (world sprites)
  Ref<AdMobInterstitial> adMobInterstitial;
  // The notice of a refused tap: a screen image, hidden until needed, and
  // its pictures for no coins and for a bet above the coins held.
  ObjectRef refusalNotice;
  const Sprite* noCoinsSprite = nullptr;
  const Sprite* betAboveCoinsSprite = nullptr;

  static inline bool isEnd = false;
  static inline bool canStart = true;
  static inline bool isJackpotChance = false;
  static inline bool isNowJackpot = false;
  static inline bool isRoundUpdate = false;
  // [0] to [3]: balls queued for rounds 2 to 5; [4]: chances won and not yet started.
  static inline std::array<int32_t, 5> roundList{};
  // [0] to [3]: a ball of round 2 to 5 is being dropped or is in flight.
  static inline std::array<bool, 5> isLotNow{};
  // Per seesaw in a chance: 0 ready for a ball, 1 a ball on its way, -1 finished.
  static inline std::array<int32_t, 5> isNowJPC{};
  // [0]: 1 once the chance is decided; [1]: OUT landings of round 1 in a row, -1 once broken.
  static inline std::array<int32_t, 2> gameOver{};
  static inline int32_t total = 0;  // won in the current chance
  // The ball each seesaw of rounds 2 to 5 last took from its queue. A ball
  // taken during a chance (a NEXT pocket made before the chance and hit by a
  // chance ball queues one) lands among the chance's balls, whose landings
  // leave isLotNow alone; its own landing clears the entry all the same, or
  // that seesaw's queue and the bet controls would stay locked for the rest
  // of the visit.
  static inline std::array<ObjectRef, 4> queuedBall;

  void Start() override;
  void TapToStartGame();
  // A pocket of round `round` (1 to 5), of `kind`, tells the controller that
  // `ball` has landed in it. A running chance takes the landing in the frame
  // update after it.
  void Landed(int32_t round, BetSeeSaw::BETGAME kind, const Object& ball);
  // A jackpot chance won: owed until it is played.
  static void OweChance();
  // What a tap would do now: NONE starts a round.
  static REFUSAL TapRefusal();
  static bool canChangeBet();
  static bool canChangeBet2();
  static bool IsQueuedBall(size_t id, const Object& ball);
  // Back to how a new process finds them.
  static void ResetClassWide();

  Sequence GameLoop();
  Sequence StartGame(bool canBallStart);
  Sequence EndGame();
  Sequence JackpotChance();
  Sequence CreateBall(int32_t id, bool isJPC);

 private:
  void ShowInfo(INFO info);
  void SetPromptScale(float s);
  void SetPromptAlpha(float alpha);
  void PulsePrompt();
  void RefreshCountDigits();
  void DropQueuedBalls();
  void ShowRefusal(REFUSAL why);
  Sequence HideRefusalLater(uint32_t shown);
  bool RunChanceDrops();
  void SettleRound(size_t seesaw, BetSeeSaw::BETGAME kind, const Object& ball);
  void SettleKind(size_t seesaw, BetSeeSaw::BETGAME kind);
  void Pay(int32_t amount, bool showOnBanner, bool addToChanceTotal);

  float angle = 0.0f;
  bool isStart = false;
  bool isJP = false;
  uint32_t refusalsShown = 0;
  Signal<int32_t> chanceLanding;  // the round of a landing, while a chance's drops wait
};

}  // namespace zorvex::game
