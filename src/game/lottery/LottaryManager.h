#pragma once
// Runs the won lotteries of the pusher game one at a time.
//
// Whatever wins a lottery starts AddChallengeIcon on itself: an icon slides
// into the column of icons and, once it has arrived (101 physics steps), its
// kind joins the lottery queue (StaticValue::lottaryBuf). The manager's
// driving sequence takes the head of the queue whenever no freezing lottery
// runs and no jackpot shower is pending, saves both files, sends the icon
// away and runs the lottery: the first lottery beside normal play, the voxel
// lottery and the pixel jackpot chance with the table frozen and the camera
// on their own fields.
//
// The manager's object is a screen element; the icons are its children, in
// its local canvas units.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"
#include "game/state/LotteryQueue.h"

namespace zorvex {
struct Sprite;
}  // namespace zorvex

namespace zorvex::game {

class AdMobInterstitial;
class BonusCamera;
class FirstLottary;

class LottaryManager : public LotteryQueue {
 public:

  // Where the icon column stands on the screen, in the manager's local
  // canvas units: scene data.
  struct IconColumn {
    float x = 0.0f;
    float scale = 1.0f;
    float topY = 0.0f;     // slot 0
    float spacing = 0.0f;  // slot n sits this much lower per n
    float entryY = 0.0f;   // icons come up from here, below the screen
    float exitY = 0.0f;    // and leave to here, over its top
  };
  static constexpr int ICON_BEZIER_DEGREE = 3;
  static constexpr float ICON_SLIDE_STEP = 0.01f;    // the slide in: 101 physics steps
  static constexpr float ICON_LEAVE_STEP = 0.02f;    // the way out: 51
  static constexpr float ICON_CLOSE_UP_STEP = 0.05f;  // each icon moving up a slot: 20
  // Payout of the hidden jackpot command.
  static constexpr int32_t DEBUG_JACKPOT_COINS = 2000;

  // What the manager runs a bonus game with: the game's own sequence, run
  // under the manager and waited for until its end.
  using BonusGame = std::function<Sequence()>;

  // Settings, from the scene. A lottery whose game the scene lacks is taken
  // off the queue with a log line when its turn comes.
  // The icon pictures, by kind - 1: FIRSTLOT, VOXEL, PIXEL_JPC.
  std::array<const Sprite*, 3> challengeSprite{};
  IconColumn iconColumn;
  Ref<FirstLottary> firstLottary;
  Ref<BonusCamera> cameraWork;
  BonusGame startVoxel;  // the voxel lottery's StartVoxel
  BonusGame startJPC;    // the pixel jackpot chance's StartJPC
  // The full-screen advert; when the scene gives none, its placement of this
  // name, which every game scene has.
  Ref<AdMobInterstitial> adMobInterstitial;
  static constexpr const char* INTERSTITIAL_OBJECT = "AdMobInterstitial";

  // Slot n of the icon column.
  float IconSlotY(size_t n) const { return iconColumn.topY - iconColumn.spacing * static_cast<float>(n); }

  void Start() override;

  // Started, not waited for, by whatever won the lottery, and owned by it:
  // the kind is queued only if that owner is still there once the icon has
  // slid in. (nowLottary, the bonus lottery holding the table, is LotteryQueue's.)
  Sequence AddChallengeIcon(LOTTARY lottaryType) override;
  // Sends the top icon away and takes the head of the queue with it.
  Sequence DeleteChallengeIcon();
  // Freezes the coins where they lie and holds the pusher; balls move on.
  void StopField();
  void StartField();

  // Hidden controls; nothing in the game's own play calls them.
  void DebugAddSeeSaw();
  void DebugAddVoxel();
  void DebugAddPJPC();
  // Pays the debug jackpot and starts its shower.
  void DebugJP();

  // The icons on screen, top first.
  const std::vector<ObjectRef>& IconObj() const { return iconObj; }

 private:
  Sequence LottaryManagement();
  Sequence RunFirstLottery();
  Sequence RunVoxel();
  Sequence RunPixelJPC();
  Sequence TakeOffTheQueue();
  bool CanRun(LOTTARY kind) const;
  void SetIconY(Object& icon, float y) const;
  void FreezeCoins(bool frozen);

  std::vector<ObjectRef> iconObj;
  uint64_t headsRemoved = 0;  // by DeleteChallengeIcon, in the life of the manager
};

}  // namespace zorvex::game
