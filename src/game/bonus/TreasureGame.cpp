/*
 * Runs a card-picking game from its start to its payout. One coroutine shuffles the prizes, slides
 * the cards in, waits for isFinishGame, slides them out, pays and removes the overlay. Each
 * accepted tap starts a second coroutine that turns the card, applies its prize and adds a picture
 * to the tally. The two meet in totalWin, gameWin and isFinishGame, while canPushButton lets one
 * pick at a time through. The static isFinish tells the waiting voxel lottery that the game is
 * over.
 */
#include "game/bonus/TreasureGame.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Waits.h"
#include "engine/ui/Image.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/LottaryManager.h"
#include "game/lottery/WinInfo.h"
#include "game/presentation/Facilities.h"
#include "game/slot/Slot.h"
#include "game/state/Globals.h"
#include "game/state/PlayStats.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {
namespace {

constexpr int BEZIER_DEGREE = 3;

Image* ImageOf(const ObjectRef& object) { return object ? object->GetComponent<Image>() : nullptr; }

void SetScale(const ObjectRef& object, Vector3 scale) {
  if (Object* o = object.Get()) o->GetTransform().SetLocalScale(scale);
}

// The fade-in of a tally picture as it shrinks from its large start to its place.
void SetGrowth(const ObjectRef& object, float progress) {
  // Progress 0 gives TALLY_GROW_FROM, 1 gives TALLY_SCALE, and 0.5 the size midway between them.
  const float scale = TreasureGame::TALLY_GROW_FROM - (TreasureGame::TALLY_GROW_FROM - TreasureGame::TALLY_SCALE) * progress;
  SetScale(object, {scale, scale, 1.0f});
  if (Image* image = ImageOf(object)) image->color = Color(1.0f, 1.0f, 1.0f, progress);
}

// A won jackpot chance, shown by the lottery manager's icon and then queued.
void QueueJackpotChance() {
  // Counts each chance won, including the second one that a doubling brings.
  ++PlayStats::treasureGames.jackpotChances;
  if (LottaryManager* manager = Globals::lotManager.Get())
    manager->StartSequence(manager->AddChallengeIcon(LottaryManager::LOTTARY::PIXEL_JPC));
}

}  // namespace

int32_t TreasureGame::PictureOf(HIT hit) {
  // Picture 0 stands for OUT; each prize's picture sits one place after its enum value, so the
  // order of treasureSprite must follow HIT.
  return hit == HIT::OUT ? 0 : static_cast<int32_t>(hit) + 1;
}

void TreasureGame::Start() {
  isFinish = false;
  StartSequence(StartTreasureGame());
}

void TreasureGame::SetCardsY(const std::array<float, CARD_COUNT>& from, const std::array<float, CARD_COUNT>& to,
                             float progress) {
  for (size_t i = 0; i < treasureButton.size(); ++i) {
    Object* card = treasureButton[i].Get();
    if (!card) continue;
    // Only y is driven; x and z are read back, so the cards keep their columns.
    const Vector3 at = card->GetTransform().LocalPosition();
    card->GetTransform().SetLocalPosition({at.x, Facilities::moveBezier(BEZIER_DEGREE, progress, from[i], to[i]), at.z});
  }
}

Sequence TreasureGame::StartTreasureGame() {
  for (size_t k = 0; k < pocketHit.size(); ++k) {
    const auto j = static_cast<size_t>(Random::Range(0, CARD_COUNT));
    // Swapping only moves prizes between cards, so the deck holds the same set after the shuffle;
    // j may equal k, which changes nothing.
    std::swap(pocketHit[k], pocketHit[j]);
  }
  ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::TREASURE_TIME);
  co_await Seconds(START_SECONDS);

  std::array<float, CARD_COUNT> goalY{};
  std::array<float, CARD_COUNT> startY{};
  for (size_t i = 0; i < treasureButton.size(); ++i) {
    Object* card = treasureButton[i].Get();
    if (!card) continue;
    const Vector3 at = card->GetTransform().LocalPosition();
    // The card's place in the overlay is the goal. It is moved down before its image is enabled,
    // so it does not show at the goal first.
    goalY[i] = at.y;
    startY[i] = at.y - SLIDE_DISTANCE;
    card->GetTransform().SetLocalPosition({at.x, startY[i], at.z});
    if (Image* image = card->GetComponent<Image>()) image->SetEnabled(true);
  }
  if (Image* back = ImageOf(board)) back->SetEnabled(true);
  for (float j = 0.0f; j <= 1.0f; j += SLIDE_STEP) {
    SetCardsY(startY, goalY, j);
    SetBoardAlpha(j);
    co_await NextPhysicsStep();
  }
  // The steps may add up to a little less than 1, so the full value is set outright.
  SetBoardAlpha(1.0f);

  while (!isFinishGame) co_await NextPhysicsStep();
  // Leaves time after the last card, while the remaining cards turn over and the last tally
  // picture grows.
  co_await Seconds(FINISH_SECONDS);

  for (float j = 0.0f; j <= 1.0f; j += SLIDE_STEP) {
    // The same slide with the two ends swapped, so the cards leave the way they came.
    SetCardsY(goalY, startY, j);
    for (const ObjectRef& picture : gameWin)
      if (Image* image = ImageOf(picture)) image->color = Color(1.0f, 1.0f, 1.0f, 1.0f - j);
    SetBoardAlpha(1.0f - j);
    co_await NextPhysicsStep();
  }

  // Coins are only gathered in totalWin during play and paid here in one sum, since a later X2 can
  // still change them.
  StaticValue::PayIntoQueue(totalWin, PAYOUT_SOURCE::TREASURE);
  WinInfo::winBuf.push_back(totalWin);
  ++PlayStats::treasureGames.played;
  PlayStats::treasureGames.paidTotal += totalWin;
  // Set after the payment, because the voxel lottery goes on as soon as it sees the flag.
  isFinish = true;
  GetScene().Remove(GetObject());
}

void TreasureGame::OnSelectButton(int32_t button) {
  if (!canPushButton) return;
  // Shut before the sequence starts, so a second tap cannot open another card until SelectButton
  // opens the gate again.
  canPushButton = false;
  StartSequence(SelectButton(button));
}

Object& TreasureGame::MakeTallyPicture(const Sprite* picture, float x, float y) {
  Object& made = GetScene().CreateObject("TreasureWin", &GetObject());
  made.GetTransform().SetLocalPosition({x, y, 0.0f});
  made.GetTransform().SetLocalScale({TALLY_SCALE, TALLY_SCALE, 1.0f});
  Image& image = made.AddComponent<Image>(picture, Vector2{TALLY_WIDTH, TALLY_HEIGHT});
  image.takesPresses = false;  // the cards under the tally stay tappable
  return made;
}

Sequence TreasureGame::SelectButton(int32_t id) {
  // An unknown id or a card already turned costs nothing: the gate opens again and the game goes
  // on.
  if (id < 0 || id >= CARD_COUNT || pocketHit[static_cast<size_t>(id)] == HIT::OUT) {
    canPushButton = true;
    co_return;
  }
  const ObjectRef card = treasureButton[static_cast<size_t>(id)];
  for (float i = 0.0f; i <= 1.0f; i += SLIDE_STEP) {
    SetScale(card, {1.0f - i, 1.0f, 1.0f});
    co_await NextPhysicsStep();
  }
  SetScale(card, {0.0f, 1.0f, 1.0f});
  const HIT hit = pocketHit[static_cast<size_t>(id)];
  // Marks the card as used. A later tap on it is turned away above, and TurnOverTheRest passes
  // over it.
  pocketHit[static_cast<size_t>(id)] = HIT::OUT;

  const Sprite* picture = treasureSprite[static_cast<size_t>(PictureOf(hit))];
  // Changed while the card has no width, so the swap is not seen and the card seems to turn over.
  if (Image* image = ImageOf(card)) image->sprite = picture;
  switch (hit) {
    case HIT::WIN10: totalWin += 10; canPushButton = true; break;
    case HIT::WIN20: totalWin += 20; canPushButton = true; break;
    case HIT::WIN50: totalWin += 50; canPushButton = true; break;
    case HIT::JPC:
      canPushButton = true;
      QueueJackpotChance();
      break;
    case HIT::X2:
      canPushButton = true;
      // Doubles only what is already won: 10 and 50 make 60, then 120, and a 20 picked afterwards
      // brings 140. Picked first, it doubles 0.
      totalWin *= 2;
      break;
    case HIT::SUPER_FEVER:
      canPushButton = true;
      ++PlayStats::treasureGames.superFever;
      StaticValue::ChangeSlotMode(SLOT_MODE::SUPER_FEVER);
      break;
    case HIT::FIN: isFinishGame = true; break;  // the gate stays shut: no card after the last
    case HIT::OUT: break;
  }

  for (float i = 0.0f; i <= 1.0f; i += SLIDE_STEP) {
    SetScale(card, {i, 1.0f, 1.0f});
    co_await NextPhysicsStep();
  }
  SetScale(card, {1.0f, 1.0f, 1.0f});
  // Not awaited, so the other cards turn while this pick's tally picture grows.
  if (hit == HIT::FIN) StartSequence(TurnOverTheRest());

  // Pictures fill a row from the left; once count reaches TALLY_ROW the column returns to 0 and
  // the row moves down by TALLY_SPACING.
  const float x = static_cast<float>(count % TALLY_ROW) * TALLY_SPACING + TALLY_LEFT_X;
  const float y = TALLY_TOP_Y - static_cast<float>(count / TALLY_ROW) * TALLY_SPACING;
  // Raised before the next wait, because the gate may already be open and another pick running;
  // each pick then gets a place of its own.
  ++count;
  const ObjectRef tally = MakeTallyPicture(picture, x, y);
  for (float i = 0.0f; i <= 1.0f; i += GROW_STEP) {
    SetGrowth(tally, i);
    co_await NextPhysicsStep();
  }

  // Comes before this pick's own picture is added, so the X2 just picked is not copied with the
  // wins.
  if (hit == HIT::X2) DoubleTheTally();
  gameWin.push_back(tally);
}

// Every picture won so far is won again: a copy of it just below it, and a
// jackpot chance queued a second time. A super fever is not doubled.
void TreasureGame::DoubleTheTally() {
  // Taken before the loop, which appends to the same vector; testing the live size would copy the
  // copies without end.
  const size_t won = gameWin.size();
  for (size_t k = 0; k < won; ++k) {
    // A copy of the handle, not a reference, since push_back may move the vector's elements.
    const ObjectRef original = gameWin[k];
    const Image* image = ImageOf(original);
    if (!image) continue;
    // The prize is known here only by its picture, so a jackpot chance and a super fever each need
    // a sprite no other prize uses.
    if (image->sprite == treasureSprite[static_cast<size_t>(PictureOf(HIT::JPC))]) QueueJackpotChance();
    if (image->sprite == treasureSprite[static_cast<size_t>(PictureOf(HIT::SUPER_FEVER))]) continue;
    const Vector3 at = original->GetTransform().LocalPosition();
    const ObjectRef copy = MakeTallyPicture(image->sprite, at.x, at.y - COPY_DROP);
    gameWin.push_back(copy);
    // A sequence for each copy, so they all grow together.
    StartSequence(SizeAnimation(copy));
  }
}

Sequence TreasureGame::SizeAnimation(ObjectRef obj) {
  for (float i = 0.0f; i <= 1.0f; i += GROW_STEP) {
    SetGrowth(obj, i);
    co_await NextPhysicsStep();
  }
}

// The game is over: every card still closed turns over together, with the
// same squeeze and unfold as a pick, and shows its prize shaded. Nothing is
// won by it, and the deck is left as it was.
Sequence TreasureGame::TurnOverTheRest() {
  // Listed once before the turn, so all three stages below work on the same cards.
  std::vector<size_t> closed;
  for (size_t k = 0; k < pocketHit.size(); ++k)
    if (pocketHit[k] != HIT::OUT) closed.push_back(k);
  for (float i = 0.0f; i <= 1.0f; i += SLIDE_STEP) {
    for (size_t k : closed) SetScale(treasureButton[k], {1.0f - i, 1.0f, 1.0f});
    co_await NextPhysicsStep();
  }
  for (size_t k : closed) {
    if (Image* image = ImageOf(treasureButton[k])) {
      image->sprite = treasureSprite[static_cast<size_t>(PictureOf(pocketHit[k]))];
      image->color = Color(UNPICKED_SHADE, UNPICKED_SHADE, UNPICKED_SHADE, 1.0f);
    }
  }
  for (float i = 0.0f; i <= 1.0f; i += SLIDE_STEP) {
    for (size_t k : closed) SetScale(treasureButton[k], {i, 1.0f, 1.0f});
    co_await NextPhysicsStep();
  }
  // Ends at exactly full width, whatever the steps added up to.
  for (size_t k : closed) SetScale(treasureButton[k], {1.0f, 1.0f, 1.0f});
}

void TreasureGame::SetBoardAlpha(float alpha) {
  if (Image* back = ImageOf(board)) back->color = Color(1.0f, 1.0f, 1.0f, alpha);
}

void TreasureGame::StopButton(Component& bt) { bt.SetEnabled(false); }

}  // namespace zorvex::game
