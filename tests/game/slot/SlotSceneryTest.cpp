// The slot as the pusher scene builds it: wired to its cards, lamps,
// pictures, ball and lottery manager; its cards and stock lamps in the table
// camera's view, clear of the side pieces, reading the right way round
// (also once turned over); its ball falling onto the playfield just behind
// the front edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/PlatformServices.h"
#include "game/lottery/LottaryManager.h"
#include "game/slot/Slot.h"
#include "game/state/SaveData.h"
#include "scenes/MainGameScene.h"
#include "scenes/Scenes.h"
#include "scenes/SlotPictures.h"
#include "scenes/SlotScenery.h"
#include "scenes/TableLayout.h"
#include "support/GameFixture.h"

namespace zorvex::scenes {
namespace {

using game::Slot;

// Starts the real main game scene for each test and picks the slot out of it, so the tests measure
// the scene's own placement and wiring. The helpers turn world positions into screen pixels for
// the tests about what the player sees.
class SlotScenery : public testing::GameFixture {
 protected:
  // The order matters: registration, save data and assets come before the scene that relies on
  // them, and the frame services are handed over before it starts. The scene is searched only
  // after one frame has run. If the machine or its component is missing, slot stays null, which is
  // why each test asserts it first.
  SlotScenery() : services(renderer) {
    RegisterAll();
    game::SaveData::LoadFile();
    game::Globals::LoadAssets();
    world.runtime.SetFrameServices(&services);
    world.runtime.StartScene(MAIN_GAME);
    world.RunFrames(1);
    Object* machine = Table().Find(SLOT);
    slot = machine ? machine->GetComponent<Slot>() : nullptr;
  }
  // The runtime belongs to the base fixture and outlives this class's members, so the pointer to
  // services must be cleared before services is destroyed.
  ~SlotScenery() override { world.runtime.SetFrameServices(nullptr); }
  Scene& Table() { return *world.runtime.CurrentScene(); }
  Camera& Lens() { return *Camera::Main(Table()); }
  // Projects onto a portrait screen of 540 by 960 pixels. In the result y grows upwards, and z is
  // positive for points in front of the camera.
  Vector3 Screen(Vector3 world) { return Lens().WorldToScreenPoint(world, 540, 960); }

  // The corners of a sprite as drawn: its bounds, in its object's placement.
  std::vector<Vector3> Corners(const Object& object) {
    const SpriteRenderer& sprite = *object.GetComponent<SpriteRenderer>();
    // Half the sprite's size in the object's own space. TransformPoint then applies the object's
    // placement, so the corners follow a card while it turns.
    const Vector2 e = sprite.sprite->BoundsExtents();
    std::vector<Vector3> corners;
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) corners.push_back(object.GetTransform().TransformPoint({sx * e.x, sy * e.y, 0.0f}));
    return corners;
  }

  // Whether a sprite's picture reads left to right and upright on the screen.
  bool ReadsRightWayRound(const Object& object) {
    // Projects the centre and a point half a unit along each local axis. A mirrored picture puts
    // the right-hand point to the left of the centre, and an upside-down one puts the upper point
    // below it. The margin of one pixel also rejects a sprite seen almost edge-on.
    const Transform& t = object.GetTransform();
    const Vector3 centre = Screen(t.Position());
    const Vector3 right = Screen(t.TransformPoint({0.5f, 0.0f, 0.0f}));
    const Vector3 up = Screen(t.TransformPoint({0.0f, 0.5f, 0.0f}));
    return right.x > centre.x + 1.0f && up.y > centre.y + 1.0f;
  }

  // Must stay declared before services, which takes it in its constructor: members are built in
  // the order of declaration and destroyed in reverse.
  NullRenderer renderer;
  PlatformServices services;
  Slot* slot = nullptr;
};

TEST_F(SlotScenery, WiresTheSlotToItsCardsLampsPicturesBallAndManager) {
  ASSERT_NE(slot, nullptr);
  for (int k = 0; k < Slot::CARD_COUNT; ++k) {
    const Object* card = slot->slotObj[static_cast<size_t>(k)].Get();
    const Object* back = slot->slotObj2[static_cast<size_t>(k)].Get();
    ASSERT_TRUE(card && back) << k;
    EXPECT_EQ(card->Name(), SLOT_CARD + std::to_string(k));
    // Sprites are compared by address, so the card has to hold the very object that SlotPictures
    // hands out, not an equal copy.
    EXPECT_EQ(card->GetComponent<SpriteRenderer>()->sprite,
              &SlotPictures::Symbol(Slot::NORMAL_LAYOUT[static_cast<size_t>(k)]));
    EXPECT_EQ(back->GetComponent<SpriteRenderer>()->sprite, &SlotPictures::CardBack());
    EXPECT_EQ(&back->GetTransform().Parent()->GetObject(), card) << "the back face turns with its card";
  }
  for (int k = 0; k < Slot::STOCK_LAMP_COUNT; ++k) {
    const Object* lamp = slot->slotStockObj[static_cast<size_t>(k)].Get();
    ASSERT_TRUE(lamp) << k;
    EXPECT_EQ(lamp->GetComponent<SpriteRenderer>()->sprite, &SlotPictures::StockLamp());
  }
  EXPECT_EQ(slot->slotSprite, SlotPictures::Symbols());
  // The comparison before this would also pass if both sides held null pointers, so each entry is
  // checked as well.
  for (const Sprite* symbol : slot->slotSprite) EXPECT_NE(symbol, nullptr);
  EXPECT_EQ(slot->ballObj, game::Globals::ball);
  EXPECT_EQ(slot->ballDropPosition, (Vector3{0.0f, 16.2f, 9.83f}));
  ASSERT_TRUE(slot->lotManager);
  Object* managerObject = &slot->lotManager->GetObject();
  // Looks the manager up again from its own object, which shows that the slot refers to the
  // component the scene really attached.
  EXPECT_EQ(managerObject->GetComponent<game::LottaryManager>(), slot->lotManager.Get());
}

TEST_F(SlotScenery, TheCardsAndStockLampsAreInViewBetweenTheFrontEdgeAndTheBoardAbove) {
  ASSERT_NE(slot, nullptr);
  const float frontEdge = Screen({0.0f, 0.0f, table::FRONT_EDGE_Z}).y;
  // The side pieces stand at the front of the side edges (table side 0, where
  // they come nearest the row): the top of each, at its front end, passes under the row.
  float sidePieces = 0.0f;
  for (const char* name : {"SidePieceLeft", "SidePieceRight"}) {
    const Object* piece = Table().Find(name);
    ASSERT_NE(piece, nullptr) << name;
    const Vector3 half = piece->GetComponent<BoxCollider>()->Size() * 0.5f;
    // Both ends of the top front edge are projected and the highest kept, so it doesn't matter
    // which local side of a piece faces the table.
    for (float inner : {-1.0f, 1.0f})
      sidePieces = std::max(sidePieces, Screen(piece->GetTransform().TransformPoint({inner * half.x, half.y, -half.z})).y);
  }
  // Starts left of the screen so that the first card passes the comparison. After that each card's
  // centre must lie strictly to the right of the one before.
  float lastX = -1.0f;
  for (int k = 0; k < Slot::CARD_COUNT; ++k) {
    const Object& card = *slot->slotObj[static_cast<size_t>(k)];
    for (Vector3 corner : Corners(card)) {
      const Vector3 at = Screen(corner);
      // A point behind the camera can still project to plausible x and y values, so the depth is
      // checked along with them.
      EXPECT_GT(at.z, 0.0f);
      EXPECT_GT(at.x, 0.0f) << k;
      EXPECT_LT(at.x, 540.0f) << k;
      EXPECT_GT(at.y, frontEdge) << k;
      EXPECT_GT(at.y, sidePieces) << "card " << k << " clear of the side pieces";
      EXPECT_LT(at.y, 960.0f * 0.75f) << "the board's pockets have the upper quarter";
    }
    const float x = Screen(card.GetTransform().Position()).x;
    EXPECT_GT(x, lastX) << "position 0 at the left, 6 at the right";
    lastX = x;
    EXPECT_TRUE(ReadsRightWayRound(card)) << k;
    // On screen a card is big enough to tell its symbol: its lower edge, and its left side.
    const std::vector<Vector3> corners = Corners(card);  // (-x, -y), (-x, +y), (+x, -y), (+x, +y)
    EXPECT_GT(std::abs(Screen(corners[2]).x - Screen(corners[0]).x), 50.0f) << k;
    EXPECT_GT(std::abs(Screen(corners[1]).y - Screen(corners[0]).y), 60.0f) << k;
  }
  for (int k = 0; k < Slot::STOCK_LAMP_COUNT; ++k) {
    const Object& lamp = *slot->slotStockObj[static_cast<size_t>(k)];
    for (Vector3 corner : Corners(lamp)) {
      const Vector3 at = Screen(corner);
      EXPECT_GT(at.x, 0.0f);
      EXPECT_LT(at.x, 540.0f);
      // Card 3 is the middle one of seven. Even the lowest corner of each lamp has to be above
      // that card's centre on the screen.
      EXPECT_GT(at.y, Screen(slot->slotObj[3]->GetTransform().Position()).y) << "over the cards";
      EXPECT_LT(at.y, 960.0f * 0.75f);
    }
    EXPECT_TRUE(ReadsRightWayRound(lamp)) << k;
  }
}

TEST_F(SlotScenery, ABackFaceReadsTheRightWayRoundOnceItsCardHasTurnedOver) {
  ASSERT_NE(slot, nullptr);
  Object& card = *slot->slotObj[2];
  Object& back = *slot->slotObj2[2];
  // Facing the player, the back face is behind the card's face.
  const Vector3 camera = Lens().GetTransform().Position();
  EXPECT_GT(Distance(back.GetTransform().Position(), camera), Distance(card.GetTransform().Position(), camera));
  // At rest a card has local angles of 0, 180, 0. Turning it over changes the x angle to 180, a
  // flip top over bottom, so the back face must be mounted to read upright after that particular
  // turn.
  card.GetTransform().SetLocalEulerAngles({180.0f, 180.0f, 0.0f});
  EXPECT_TRUE(ReadsRightWayRound(back));
  EXPECT_LT(Distance(back.GetTransform().Position(), camera), Distance(card.GetTransform().Position(), camera));
}

TEST_F(SlotScenery, TurningCardsStayClearOfThePanelBehindThem) {
  ASSERT_NE(slot, nullptr);
  for (int k = 0; k < Slot::CARD_COUNT; ++k) {
    Object& card = *slot->slotObj[static_cast<size_t>(k)];
    // Steps through 19 poses, from 0 to 180 degrees inclusive. The poses in between matter because
    // the upper and lower edges swing out of the card's resting plane, and near 90 degrees they
    // reach furthest from it.
    for (float x = 0.0f; x <= 180.0f; x += 10.0f) {
      card.GetTransform().SetLocalEulerAngles({x, 180.0f, 0.0f});
      for (Vector3 corner : Corners(card)) EXPECT_GT(corner.z, table::SLOT_PANEL_CENTRE.z) << k << " at " << x;
    }
    card.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  }
}

TEST_F(SlotScenery, ItsBallFallsOntoThePlayfieldJustBehindTheFrontEdge) {
  ASSERT_NE(slot, nullptr);
  ObjectRef ball = Table().Spawn(*slot->ballObj, slot->ballDropPosition, Vector3{0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(ball->CompareTag(game::Globals::TAG_BALL));
  bool landed = false;
  // The limit of 120 frames keeps a ball that never settles from hanging the test. The reference
  // turns false once the ball is destroyed, so it is tested here and again after each frame,
  // before it is used.
  for (int frame = 0; frame < 120 && ball && !landed; ++frame) {
    world.RunFrames(1);
    if (!ball) break;
    const Vector3 at = ball->GetTransform().Position();
    EXPECT_GT(at.y, -0.5f) << "frame " << frame << ": it came down on the table, not over the edge";
    // Height alone isn't enough, since a ball still falling fast also passes below 1.5. It counts
    // as landed only when its downward speed has dropped under 5 as well.
    landed = at.y < 1.5f && ball->GetComponent<Body>()->Velocity().y > -5.0f;
    if (landed) {
      EXPECT_GT(at.z, table::FRONT_EDGE_Z);
      EXPECT_LT(at.z, table::FRONT_EDGE_Z + 5.0f) << "just behind the front edge";
      EXPECT_LT(std::abs(at.x), table::HALF_WIDTH);
    }
  }
  EXPECT_TRUE(landed) << "within two seconds";
}

}  // namespace
}  // namespace zorvex::scenes
