#include "scenes/SlotScenery.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/LayoutPart.h"
#include "game/lottery/LottaryManager.h"
#include "game/slot/Slot.h"
#include "game/state/Globals.h"
#include "scenes/ScreenPlan.h"
#include "scenes/SlotPictures.h"
#include "scenes/TableLayout.h"

namespace zorvex::scenes {
namespace {

using namespace table;
using game::Slot;

// Upright and facing the player, as the marquee: a plane lies flat until
// tilted up, and is turned half round to face the table camera.
constexpr Vector3 PANEL_FACING{270.0f, 180.0f, 0.0f};
// A sprite faces the player, its picture reading left to right, when turned half round.
constexpr Vector3 SPRITE_FACING{0.0f, 180.0f, 0.0f};
// A back face lies the other way round in its card, so that it comes up
// upright once the card has turned over about its x axis.
constexpr Vector3 BACK_FACE_TURN{180.0f, 0.0f, 0.0f};
// How far the window round the cards reaches past them, in world units.
constexpr float WINDOW_MARGIN = 0.18f;

float CardScale() { return SLOT_CARD_WIDTH / (static_cast<float>(SlotPictures::CARD_WIDTH) / Sprite::PIXELS_PER_UNIT); }
float CardHeight() {
  return SLOT_CARD_WIDTH * static_cast<float>(SlotPictures::CARD_HEIGHT) / static_cast<float>(SlotPictures::CARD_WIDTH);
}
float CardX(int k) { return (static_cast<float>(Slot::CARD_COUNT - 1) * 0.5f - static_cast<float>(k)) * SLOT_CARD_SPACING; }
float LampX(int k) {
  return (static_cast<float>(Slot::STOCK_LAMP_COUNT - 1) * 0.5f - static_cast<float>(k)) * SLOT_STOCK_LAMP_SPACING;
}

// Where the table camera sees a point against the panel: the cards stand
// out from it, so the window painted behind them lies lower than they do.
Vector3 SeenOnPanel(Vector3 point) {
  const float t = (SLOT_PANEL_CENTRE.z - CAMERA_POSITION.z) / (point.z - CAMERA_POSITION.z);
  return CAMERA_POSITION + (point - CAMERA_POSITION) * t;
}

// The panel's picture reads left to right from world +x, top down from its top edge.
Vector2 PanelFraction(Vector3 onPanel) {
  return {(SLOT_PANEL_CENTRE.x + SLOT_PANEL_SIZE.x * 0.5f - onPanel.x) / SLOT_PANEL_SIZE.x,
          (SLOT_PANEL_CENTRE.y + SLOT_PANEL_SIZE.y * 0.5f - onPanel.y) / SLOT_PANEL_SIZE.y};
}

std::shared_ptr<const Texture> PanelTexture() {
  static const std::shared_ptr<const Texture> texture = [] {
    SlotPictures::PanelMarks marks;
    marks.aspect = SLOT_PANEL_SIZE.x / SLOT_PANEL_SIZE.y;
    const float halfWidth = SLOT_CARD_WIDTH * 0.5f + WINDOW_MARGIN, halfHeight = CardHeight() * 0.5f + WINDOW_MARGIN;
    const Vector3 rowCentre = SLOT_ROW_CENTRE;
    const Vector2 topLeft = PanelFraction(SeenOnPanel(rowCentre + Vector3{CardX(0) + halfWidth, halfHeight, 0.0f}));
    const Vector2 bottomRight =
        PanelFraction(SeenOnPanel(rowCentre + Vector3{CardX(Slot::CARD_COUNT - 1) - halfWidth, -halfHeight, 0.0f}));
    marks.windowLeft = topLeft.x;
    marks.windowTop = topLeft.y;
    marks.windowRight = bottomRight.x;
    marks.windowBottom = bottomRight.y;
    for (int k = 0; k < Slot::STOCK_LAMP_COUNT; ++k) {
      const Vector2 at = PanelFraction(SeenOnPanel(SLOT_STOCK_ROW_CENTRE + Vector3{LampX(k), 0.0f, 0.0f}));
      marks.lampX[static_cast<size_t>(k)] = at.x;
      marks.lampRow = at.y;
    }
    marks.lampSize = SLOT_STOCK_LAMP_SIZE / SLOT_PANEL_SIZE.x;
    return SlotPictures::PaintPanel(marks);
  }();
  return texture;
}

void AddPanel(Scene& scene) {
  Object& panel = scene.CreateObject(SLOT_PANEL);
  panel.GetTransform().SetPosition(SLOT_PANEL_CENTRE);
  panel.GetTransform().SetEulerAngles(PANEL_FACING);
  Material look;
  look.texture = PanelTexture();
  look.unlit = true;
  panel.AddComponent<MeshRenderer>(Mesh::Plane(SLOT_PANEL_SIZE.x, SLOT_PANEL_SIZE.y), look);
}

game::LottaryManager* FindLotteryManager(Scene& scene) {
  for (Object* root : scene.RootObjects())
    if (auto* manager = root->GetComponentInChildren<game::LottaryManager>()) return manager;
  return nullptr;
}

}  // namespace

void SetUpSlot(Slot& slot) { slot.ballDropPosition = SLOT_BALL_DROP; }

void AddSlot(Scene& scene) {
  AddPanel(scene);

  Object& machine = scene.CreateObject(SLOT);
  machine.GetTransform().SetPosition(SLOT_ROW_CENTRE);
  Slot& slot = machine.AddComponent<Slot>();
  SetUpSlot(slot);
  slot.slotSprite = SlotPictures::Symbols();
  slot.ballObj = Resources::Load(game::Globals::BALL_TEMPLATE);
  slot.lotManager = FindLotteryManager(scene);

  const float scale = CardScale();
  for (int k = 0; k < Slot::CARD_COUNT; ++k) {
    // Until the first spin lights one, every card is lit.
    Object& card = scene.CreateObject(SLOT_CARD + std::to_string(k), &machine);
    card.GetTransform().SetLocalPosition({CardX(k), 0.0f, 0.0f});
    card.GetTransform().SetLocalEulerAngles(SPRITE_FACING);
    card.GetTransform().SetLocalScale({scale, scale, scale});
    card.AddComponent<SpriteRenderer>(&SlotPictures::Symbol(Slot::NORMAL_LAYOUT[static_cast<size_t>(k)]));
    // The card's width across its middle and its height down its middle: the
    // corners of a card seen from above lean apart, and their box would reach
    // into the next card's.
    const float halfWidth = static_cast<float>(SlotPictures::CARD_WIDTH) / Sprite::PIXELS_PER_UNIT * 0.5f;
    const float halfHeight = static_cast<float>(SlotPictures::CARD_HEIGHT) / Sprite::PIXELS_PER_UNIT * 0.5f;
    card.AddComponent<LayoutPart>(
        "slot card " + std::to_string(k), LayoutPart::Kind::CARD,
        std::vector<Vector3>{{-halfWidth, 0.0f, 0.0f}, {halfWidth, 0.0f, 0.0f}, {0.0f, -halfHeight, 0.0f},
                             {0.0f, halfHeight, 0.0f}})
        .view = plan::TABLE_VIEW;

    Object& back = scene.CreateObject(SLOT_CARD_BACK + std::to_string(k), &card);
    back.GetTransform().SetLocalPosition({0.0f, 0.0f, SLOT_BACK_FACE_GAP / scale});
    back.GetTransform().SetLocalEulerAngles(BACK_FACE_TURN);
    back.AddComponent<SpriteRenderer>(&SlotPictures::CardBack());

    slot.slotObj[static_cast<size_t>(k)] = card;
    slot.slotObj2[static_cast<size_t>(k)] = back;
  }

  const float lampScale =
      SLOT_STOCK_LAMP_SIZE / (static_cast<float>(SlotPictures::LAMP_SIZE) / Sprite::PIXELS_PER_UNIT);
  for (int k = 0; k < Slot::STOCK_LAMP_COUNT; ++k) {
    Object& lamp = scene.CreateObject(SLOT_STOCK_LAMP + std::to_string(k));
    lamp.GetTransform().SetPosition(SLOT_STOCK_ROW_CENTRE + Vector3{LampX(k), 0.0f, 0.0f});
    lamp.GetTransform().SetEulerAngles(SPRITE_FACING);
    lamp.GetTransform().SetLocalScale({lampScale, lampScale, lampScale});
    lamp.AddComponent<SpriteRenderer>(&SlotPictures::StockLamp(), Slot::STOCK_OFF);
    slot.slotStockObj[static_cast<size_t>(k)] = lamp;
  }
}

}  // namespace zorvex::scenes
