#include "app/TreasureAutoplayer.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "game/bonus/TreasureGame.h"

namespace zorvex::app {
namespace {

// From the overlay's start until its cards stand still: the banner's wait
// and the slide (20 physics steps of 0.02 s, with room to spare).
constexpr double CARDS_IN_SECONDS = game::TreasureGame::START_SECONDS + 0.6;

const game::TreasureGame* OpenTreasureGame(const Scene& scene) {
  for (const Object* root : scene.RootObjects())
    if (const auto* game = root->GetComponent<game::TreasureGame>(); game && !root->IsRemoved()) return game;
  return nullptr;
}

Vector2 CentreOnScreen(const Image& image) {
  const auto corners = image.ScreenCorners(Screen::Width(), Screen::Height());
  return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

bool TreasureAutoplayer::BeforeFrame(const Runtime& runtime, double frameSeconds) {
  const Scene* scene = runtime.CurrentScene();
  const game::TreasureGame* game = scene ? OpenTreasureGame(*scene) : nullptr;
  if (!game) {
    playing_ = holding_ = false;
    return false;
  }
  if (!playing_) {
    // Whatever the table's player was holding is let go: a tap needs the pointer up.
    playing_ = true;
    Pointer::Release(Pointer::Position());
    // A player waits for the cards to come to rest: a tap on a card still
    // sliding up is let go off it, and opens nothing.
    thinking_ = CARDS_IN_SECONDS + Uniform(pace_.thinkMin, pace_.thinkMax);
    if (pace_.noticeMax > 0.0f) thinking_ += Uniform(0.0f, pace_.noticeMax);
    return true;
  }
  if (holding_) {
    Pointer::Release(heldAt_);  // a tap: down in one frame, up in the next
    holding_ = false;
    thinking_ = Uniform(pace_.thinkMin, pace_.thinkMax);
    return true;
  }
  thinking_ -= frameSeconds;
  if (thinking_ <= 0.0 && game->CanPushButton()) TapAClosedCard(*game);
  return true;
}

void TreasureAutoplayer::TapAClosedCard(const game::TreasureGame& game) {
  std::vector<const Image*> closed;
  for (size_t k = 0; k < game.treasureButton.size(); ++k) {
    const Object* card = game.treasureButton[k].Get();
    const Image* image = card ? card->GetComponent<Image>() : nullptr;
    if (image && image->Enabled() && game.PocketHit()[k] != game::TreasureGame::HIT::OUT) closed.push_back(image);
  }
  if (closed.empty()) return;  // the cards are not in yet
  const auto pick = static_cast<size_t>(Uniform(0.0f, static_cast<float>(closed.size()) - 0.001f));
  heldAt_ = CentreOnScreen(*closed[pick]);
  Pointer::Press(heldAt_);
  holding_ = true;
  ++taps_;
}

}  // namespace zorvex::app
