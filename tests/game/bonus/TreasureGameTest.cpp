// The treasure game on the game's own overlay: the shuffle, the slides, the
// gate, every prize, the tally and its doubling, and the pay-out.

#include "game/bonus/TreasureGame.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/LotteryFixture.h"
#include "game/lottery/WinInfo.h"
#include "game/slot/Slot.h"
#include "game/table/InsertCoin.h"
#include "scenes/TreasureTime.h"
#include "support/CaseNames.h"
#include "support/Near.h"

namespace zorvex::game {
namespace {

using HIT = TreasureGame::HIT;
using testing::LOTTARY;
using testing::SECOND;
using testing::SLIDE_IN;

// With SECOND at 50 steps this is 200 steps, the wait between the overlay's start and the cards'
// slide. Begin() has already used one step when the tests start to count.
constexpr int START = 4 * SECOND;
constexpr int SLIDE = 20;
// A card's flip to its tally place: squeeze, unfold, grow-in.
constexpr int FLIP = 20 + 20 + 41;

// Each test spawns its overlay through Begin() after setting whatever state it needs, since the
// shuffle happens on the first step. Cards are then opened by prize, not by place, so no test
// depends on where the shuffle put them.
class TreasureGameTest : public testing::LotteryFixture {
 protected:
  TreasureGameTest() {
    scenes::RegisterTreasureTime();
    StaticValue::coins = 500;  // a returning player: no first-start grant into the payout queue
    // This step has to come before Begin(), because the game queues jackpot chances with the
    // manager.
    world.RunSteps(1);         // the lottery manager registers itself
    InsertCoin::isJackpot = true;  // holds the lottery queue, so what the game queues stays to be seen
  }

  void Begin() {
    overlay = world.scene->Spawn(*Resources::Load(scenes::TREASURE_TIME_TEMPLATE), {});
    game = overlay->GetComponent<TreasureGame>();
    world.RunSteps(1);  // starts, shuffles
  }
  // Taps the first closed card that holds `hit` and lets its flip end.
  void Open(HIT hit, int steps = FLIP + 1) {
    // A reference to the game's own deck, so it shows cards already opened as no longer holding
    // their prize. That is why four calls of Open(WIN10) open four different cards.
    const auto& deck = game->PocketHit();
    for (size_t k = 0; k < deck.size(); ++k) {
      if (deck[k] != hit) continue;
      Tap(static_cast<int>(k));
      world.RunSteps(steps);
      return;
    }
    // FAIL records the failure and leaves only this helper; the test that called it carries on.
    FAIL() << "no closed card holds that prize";
  }
  void Tap(int card) { game->treasureButton[static_cast<size_t>(card)]->GetComponent<Button>()->Click(); }
  // Prizes are compared by the address of their picture, through the same table and index that the
  // game's pictures come from.
  const Sprite* Picture(HIT hit) const {
    return game->treasureSprite[static_cast<size_t>(TreasureGame::PictureOf(hit))];
  }
  std::vector<const Sprite*> TallyPictures() const {
    std::vector<const Sprite*> pictures;
    for (const ObjectRef& won : game->GameWin()) pictures.push_back(won->GetComponent<Image>()->sprite);
    return pictures;
  }
  // There is no bounds check here, so the tests assert the tally's size before they ask for a
  // place.
  Vector3 TallyAt(size_t k) const { return game->GameWin()[k]->GetTransform().LocalPosition(); }

  // Tests false once the overlay has removed itself, which is how a test sees the end of a game.
  ObjectRef overlay;
  // Unlike the reference above, this pointer does not turn null when the overlay goes, so nothing
  // may be read through it after that.
  TreasureGame* game = nullptr;
};

TEST_F(TreasureGameTest, ShufflesTheDeckBySwappingEachCardWithADrawnOne) {
  Random::Seed(77);
  std::array<HIT, TreasureGame::CARD_COUNT> expected = TreasureGame::DECK;
  // One draw for each card, in deck order, each followed by its swap. The order matters: drawing
  // all the numbers first, or walking the deck backwards, would give another arrangement from the
  // same seed. A card may draw its own place and stay put.
  for (size_t k = 0; k < expected.size(); ++k) std::swap(expected[k], expected[static_cast<size_t>(Random::Range(0, 15))]);
  // Seeding again rewinds the generator, so the game's shuffle sees the same draws as the loop
  // above.
  Random::Seed(77);
  Begin();
  EXPECT_EQ(game->PocketHit(), expected);
  EXPECT_NE(game->PocketHit(), TreasureGame::DECK) << "a seed that moves the cards, or the case proves nothing";
}

TEST_F(TreasureGameTest, AnnouncesItselfAndSlidesTheCardsUpAfterFourSeconds) {
  TreasureGame::isFinish = true;  // left by an earlier game
  Begin();
  EXPECT_FALSE(TreasureGame::isFinish);
  ASSERT_EQ(ChanceInfo::chanceBuf.size(), 1u);
  EXPECT_EQ(ChanceInfo::chanceBuf.back(), ChanceInfo::CHANCE_SPRITE_ID::TREASURE_TIME);
  const ObjectRef card = game->treasureButton[7];
  // Read before the slide begins, so it is the card's place in the layout and the height it should
  // come back to.
  const float goal = card->GetTransform().LocalPosition().y;
  // Begin() ran one step, so this stops after 199 in all, with the cards still hidden; the two
  // further steps below reach 201, just past the wait of 200.
  world.RunSteps(START - 2);
  EXPECT_FALSE(card->GetComponent<Image>()->Enabled()) << "hidden for the first four seconds";
  world.RunSteps(2);
  EXPECT_TRUE(card->GetComponent<Image>()->Enabled());
  EXPECT_LT(card->GetTransform().LocalPosition().y, goal - 1000.0f) << "coming up from below the screen";
  world.RunSteps(SLIDE);
  EXPECT_NEAR(card->GetTransform().LocalPosition().y, goal - 0.24f, 0.05f) << "20 passes end a hair short";
}

// A game played by prize: the cards opened in order, what the game owes at
// the end, and the tally's pictures in the order they joined it.
struct PlayCase {
  const char* name;
  std::vector<HIT> opened;
  int32_t paid;
  // Longer than the list of opened cards when an X2 has something to copy, as the copies join the
  // tally too.
  std::vector<HIT> tally;
  size_t jackpotChances;
};

void PrintTo(const PlayCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class TreasurePlays : public TreasureGameTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(TreasurePlays, PayTheirTotalOnceTheCardsHaveGone) {
  const PlayCase& c = GetParam();
  // Starts above zero so that adding the prize can be told from overwriting the balance.
  StaticValue::winCoins = 100;
  Begin();
  // 200 + 20 + 1 = 221 steps take the cards through the wait and the whole slide, after which they
  // can be tapped.
  world.RunSteps(START + SLIDE + 1);
  // Each case ends with FIN, and the checks on the closing below depend on that.
  for (HIT hit : c.opened) Open(hit);
  std::vector<const Sprite*> expected;
  for (HIT hit : c.tally) expected.push_back(Picture(hit));
  EXPECT_EQ(TallyPictures(), expected);
  EXPECT_EQ(game->TotalWin(), c.paid);
  world.RunSteps(SLIDE_IN);  // the jackpot chances' icons arrive
  // The count and value form of the constructor: two chances expect two PIXEL_JPC entries, none
  // expects an empty queue.
  EXPECT_EQ(Queue(), std::vector<LOTTARY>(c.jackpotChances, LOTTARY::PIXEL_JPC));

  EXPECT_FALSE(TreasureGame::isFinish);
  // 150 + 20 + 2 = 172 steps cover the pause and the cards' departure. Whatever is needed from the
  // game must be read before this line.
  world.RunSteps(3 * SECOND + SLIDE + 2);
  EXPECT_FALSE(overlay) << "the overlay removes itself";
  EXPECT_TRUE(TreasureGame::isFinish);
  EXPECT_EQ(StaticValue::winCoins, 100 + c.paid);
  // Must stop the test here, as back() on an empty queue is undefined.
  ASSERT_FALSE(WinInfo::winBuf.empty());
  EXPECT_EQ(WinInfo::winBuf.back(), c.paid) << "a banner even for nothing";
}

// An X2 doubles only what was won before it: 50 + 20 = 70 becomes 140, while an X2 opened first
// leaves the later 10 at 10. Copies come before the X2's own picture in the tally, and a copied
// jackpot chance queues a second one.
INSTANTIATE_TEST_SUITE_P(
    Games, TreasurePlays,
    ::testing::Values(
        PlayCase{"fin first pays nothing", {HIT::FIN}, 0, {HIT::FIN}, 0},
        PlayCase{"fifty twenty double fin", {HIT::WIN50, HIT::WIN20, HIT::X2, HIT::FIN}, 140,
                 {HIT::WIN50, HIT::WIN20, HIT::WIN50, HIT::WIN20, HIT::X2, HIT::FIN}, 0},
        PlayCase{"double first copies nothing", {HIT::X2, HIT::WIN10, HIT::FIN}, 10, {HIT::X2, HIT::WIN10, HIT::FIN}, 0},
        PlayCase{"jackpot chance then double queues two", {HIT::JPC, HIT::X2, HIT::FIN}, 0,
                 {HIT::JPC, HIT::JPC, HIT::X2, HIT::FIN}, 2}));

// Places in a row are 128 apart, and a copy hangs 64 below its original: 570 - 64 = 506. Copies
// use up no place, so after two prizes the X2 lands at -320 + 2 * 128 = -64.
TEST_F(TreasureGameTest, ADoublesCopiesSitJustBelowWhatTheyCopy) {
  Begin();
  world.RunSteps(START + SLIDE + 1);
  Open(HIT::WIN50);
  Open(HIT::WIN20);
  Open(HIT::X2);
  ASSERT_EQ(game->GameWin().size(), 5u);
  testing::ExpectNear(TallyAt(0), {-320.0f, 570.0f, 0.0f});
  testing::ExpectNear(TallyAt(1), {-192.0f, 570.0f, 0.0f});
  testing::ExpectNear(TallyAt(2), {-320.0f, 506.0f, 0.0f});
  testing::ExpectNear(TallyAt(3), {-192.0f, 506.0f, 0.0f});
  testing::ExpectNear(TallyAt(4), {-64.0f, 570.0f, 0.0f});  // the X2 takes the next place in the row
}

TEST_F(TreasureGameTest, TheTallyFillsRowsOfSixFromTheLeft) {
  Begin();
  world.RunSteps(START + SLIDE + 1);
  for (int k = 0; k < 4; ++k) Open(HIT::WIN10);
  // Seven pictures overflow one row by one. The sixth stands at -320 + 5 * 128 = 320, and the
  // seventh goes back to -320, one row lower at 570 - 128 = 442.
  for (int k = 0; k < 3; ++k) Open(HIT::WIN20);
  ASSERT_EQ(game->GameWin().size(), 7u);
  testing::ExpectNear(TallyAt(5), {320.0f, 570.0f, 0.0f});
  testing::ExpectNear(TallyAt(6), {-320.0f, 442.0f, 0.0f});  // the seventh starts the second row
  EXPECT_NEAR(game->GameWin()[6]->GetTransform().LocalScale().x, 0.5f, 0.051f) << "grown in to half size";
  EXPECT_EQ(game->TotalWin(), 100);
}

TEST_F(TreasureGameTest, ATapWhileACardFlipsIsIgnoredAndAnOpenCardOnlyReopensTheGate) {
  Begin();
  world.RunSteps(START + SLIDE + 1);
  const auto& deck = game->PocketHit();
  // The second card must be neither the first one nor FIN, which would end the game if its tap
  // were to count.
  int win = 0, other = 0;
  while (deck[static_cast<size_t>(win)] != HIT::WIN50) ++win;
  while (other == win || deck[static_cast<size_t>(other)] == HIT::FIN) ++other;
  Tap(win);
  EXPECT_FALSE(game->CanPushButton());
  Tap(other);  // while the first is still squeezing: ignored
  world.RunSteps(FLIP + 1);
  EXPECT_EQ(game->GameWin().size(), 1u);
  EXPECT_NE(deck[static_cast<size_t>(other)], HIT::OUT) << "the ignored card is still closed";

  // An open card adds nothing, but its tap must not leave the gate shut, or no further card could
  // be opened.
  Tap(win);  // already open
  world.RunSteps(1);
  EXPECT_TRUE(game->CanPushButton());
  EXPECT_EQ(game->TotalWin(), 50);
  EXPECT_EQ(game->GameWin().size(), 1u);
}

TEST_F(TreasureGameTest, TheNextCardMayBeOpenedWhileTheLastStillUnfolds) {
  Begin();
  world.RunSteps(START + SLIDE + 1);
  // 21 steps are the 20 of the squeeze and one more; the unfolding and growing are still to run
  // when the next card is tapped.
  Open(HIT::WIN10, 21);  // revealed, not yet unfolded
  EXPECT_TRUE(game->CanPushButton());
  Open(HIT::WIN20);
  EXPECT_EQ(game->TotalWin(), 30);
  EXPECT_EQ(game->GameWin().size(), 2u);
}

TEST_F(TreasureGameTest, NoCardOpensAfterFin) {
  Begin();
  world.RunSteps(START + SLIDE + 1);
  Open(HIT::FIN);
  EXPECT_FALSE(game->CanPushButton());
  // The WIN50 card is still closed, so Open finds and taps it; only the shut gate keeps the total
  // at 0.
  Open(HIT::WIN50);
  EXPECT_EQ(game->TotalWin(), 0);
}

// Picked or not, every card shows its prize once FIN has ended the game;
// those not picked are shaded, win nothing and stay in the deck as they were.
TEST_F(TreasureGameTest, FinTurnsOverTheCardsNotPickedShadedAndWinsNothingByThem) {
  Begin();
  world.RunSteps(START + SLIDE + 1);
  Open(HIT::WIN20);
  const std::array<HIT, TreasureGame::CARD_COUNT> before = game->PocketHit();
  for (size_t k = 0; k < before.size(); ++k) {
    if (before[k] == HIT::OUT) continue;
    EXPECT_EQ(game->treasureButton[k]->GetComponent<Image>()->sprite, game->treasureSprite[0]) << "card " << k << " closed";
  }
  Open(HIT::FIN);
  EXPECT_EQ(game->TotalWin(), 20);
  for (size_t k = 0; k < before.size(); ++k) {
    const Image& card = *game->treasureButton[k]->GetComponent<Image>();
    const HIT shown = before[k] == HIT::OUT ? HIT::WIN20 : before[k];
    EXPECT_EQ(card.sprite, Picture(shown)) << "card " << k;
    EXPECT_NEAR(game->treasureButton[k]->GetTransform().LocalScale().x, 1.0f, 1e-6f) << "card " << k << " unfolded";
    const bool picked = before[k] == HIT::OUT || before[k] == HIT::FIN;
    EXPECT_FLOAT_EQ(card.color.r, picked ? 1.0f : TreasureGame::UNPICKED_SHADE) << "card " << k;
    if (before[k] != HIT::FIN) {
      EXPECT_EQ(game->PocketHit()[k], before[k]) << "card " << k << " left in the deck";
    }
  }
  world.RunSteps(3 * SECOND + SLIDE + 2);
  EXPECT_EQ(WinInfo::winBuf.back(), 20) << "the shown cards pay nothing";
}

// The board behind the cards never stands empty: hidden while the banner
// plays, up with the cards, faded out as they go.
TEST_F(TreasureGameTest, TheBoardShowsOnlyWhileTheCardsAreUp) {
  Begin();
  const ObjectRef board = game->board;
  ASSERT_TRUE(board);
  const Image& back = *board->GetComponent<Image>();
  world.RunSteps(START - 2);
  EXPECT_FALSE(back.Enabled()) << "no board before the cards";
  world.RunSteps(2 + SLIDE + 1);
  EXPECT_TRUE(back.Enabled());
  EXPECT_FLOAT_EQ(back.color.a, 1.0f);
  Open(HIT::FIN);
  // FIN shows at the end of its squeeze; three seconds on, halfway out.
  world.RunSteps(SLIDE + 3 * SECOND + SLIDE / 2 - (FLIP + 1));
  ASSERT_TRUE(overlay);
  EXPECT_LT(back.color.a, 0.8f) << "fading with the cards going";
  EXPECT_GT(back.color.a, 0.2f);
}

}  // namespace
}  // namespace zorvex::game
