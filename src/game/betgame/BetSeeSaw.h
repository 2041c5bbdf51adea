#pragma once
// One seesaw of the bet game, one per round: a board that rocks about its
// forward axis and puts a new pocket (BetGamePocket) at its -x end every 88
// physics steps; the pockets slide along it to the other end. Each seesaw
// gives its pockets kinds in a fixed repeating pattern of its round and of
// the mode (ordinary play or a jackpot chance). When the round controller
// asks, it drops a ball above the board, which ends in one of its pockets.
//
// The board is a kinematic body; its shape, the pocket template and the
// ball are the scene's, which must shape them so that every ball dropped
// ends in some pocket: the controller waits for each without a time-out.

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/sequence/Sequence.h"
#include "game/lottery/ConveyorBoard.h"

namespace zorvex {
struct Sprite;
}  // namespace zorvex

namespace zorvex::game {

class BetTapToStart;

class BetSeeSaw : public ConveyorBoard {
 public:
  enum class TYPE : int32_t { R1 = 0, R2 = 1, R3 = 2, R4 = 3, R5 = 4 };
  enum class BETGAME : int32_t {
    NONE = 0,
    OUT = 1,
    NEXT = 2,
    X1 = 3,
    X3 = 4,
    XHATENA1 = 5,
    XHATENA2 = 6,
    XHATENA3 = 7,
    X5 = 8,
    X10 = 9,
    JPC = 10,
    X5_2 = 11,
    JPX1 = 12,
    JPX3 = 13,
    JPX6 = 14,
    JPX10 = 15,
  };
  static constexpr int32_t ROUNDS = 5;
  static constexpr int32_t POCKET_INTERVAL = 88;  // physics steps between new pockets
  static constexpr Vector3 DROP_EFFECT_OFFSET{0.0f, 0.0f, 1.0f};  // world, from the ball
  // The pictures of the out count, shown over round 1's OUT pockets in a chance.
  static constexpr size_t OUT_COUNT_PICTURES[3] = {7, 8, 9};

  // What a pocket is to be: its kind, the picture index into winSprite, and
  // whether the pattern starts over after it.
  struct PocketPlan {
    BETGAME kind = BETGAME::NONE;
    size_t picture = 0;
    bool restart = false;
    bool outCount = false;  // round 1's OUT of a chance, which shows the out count
  };
  // The pocket made at pattern position c (never negative) by a seesaw of
  // this type, in ordinary play or in a jackpot chance.
  static PocketPlan PlanFor(TYPE type, int32_t c, bool jackpotChance);

  // Settings, from the scene.
  float speed = 0.0f;   // rocking phase per physics step, in half-turns
  float radius = 0.0f;  // rocking amplitude, degrees about z
  const Template* box = nullptr;  // the pocket, carrying a BetGamePocket
  std::vector<const Sprite*> winSprite;  // pocket pictures, by the indexes of the patterns
  TYPE type = TYPE::R1;
  const Template* ball = nullptr;    // a body tagged "LottaryBall"
  Vector3 ballDrop;                  // where a ball is let go, in the board's frame
  const Template* effect = nullptr;  // shown where a ball is let go
  float xAngle = 0.0f;  // fixed tilt of the board about x, degrees
  Ref<BetTapToStart> controller;     // told of each landing by the pockets it makes

  void Start() override;
  void FixedUpdate() override;

  // Drops a ball above the board; it is returned for whoever must know it again.
  ObjectRef CreateBall();
  // The pockets, for the life of the scene.
  Sequence InstanceBox();

  int32_t Round() const { return static_cast<int32_t>(type) + 1; }
  float Angle() const { return angle; }
  int32_t Counter() const { return counter; }
  void SetCounter(int32_t value) { counter = value; }  // tests: a known place in the pattern
  // The rotation the board was last turned to (TurnedTo), which its body
  // takes in the coming physics step: the pockets follow it in the same step.

 private:
  void MakePocket();
  bool StandsStill() const;

  float angle = 0.0f;
  int32_t counter = 0;
};

}  // namespace zorvex::game
