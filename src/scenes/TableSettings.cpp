/*
 * Copies the layout's constants into the components' own fields, with one SetUp overload per
 * component type, while Area gathers the table's bounds into the one value that both the coin
 * feeder and the starting pile receive.
 */
#include "scenes/TableSettings.h"

#include "game/bonus/CameraWork.h"
#include "game/table/Checker.h"
#include "game/table/InsertCoin.h"
#include "game/table/SideChange.h"
#include "game/table/StartingPile.h"
#include "scenes/TableLayout.h"

namespace zorvex::scenes::table {

game::TableArea Area() {
  game::TableArea area;
  area.frontEdgeZ = FRONT_EDGE_Z;
  area.halfWidth = HALF_WIDTH;
  area.backZ = BACK_Z;
  area.ceilingY = CEILING_Y;
  area.plateTopY = PLATE_HEIGHT;
  // The farthest back the moving face gets: 15 + 0.5 = 15.5.
  area.plateFaceBackZ = PLATE_FRONT_Z + PLATE_HALF_TRAVEL;
  area.maxSpeed = MAX_SPEED;
  // The win sensor's top face, half its height over its centre: -4 + 1 = -3.
  area.winLineY = WIN_SENSOR_CENTRE.y + WIN_SENSOR_SIZE.y * 0.5f;
  // The +x sensor's outer edge, 9.3 + 2.5 = 11.8; the other side mirrors it.
  area.sideReach = SIDE_SENSOR_CENTRE.x + SIDE_SENSOR_SIZE.x * 0.5f;
  area.sideLossY = SIDE_SENSOR_CENTRE.y + SIDE_SENSOR_SIZE.y * 0.5f;
  area.coinRadius = COIN_RADIUS;
  area.coinThickness = COIN_THICKNESS;
  area.ballRadius = BALL_RADIUS;
  return area;
}

void SetUp(game::InsertCoin& feeder) {
  feeder.table = Area();
  feeder.dropHalfWidth = DROP_HALF_WIDTH;
  feeder.dropHeight = DROP_HEIGHT;
  feeder.dropZ = DROP_Z;
  feeder.dropVelocity = DROP_VELOCITY;
  feeder.payoutPosition = PAYOUT_POSITION;
  feeder.payoutVelocity = PAYOUT_VELOCITY;
  feeder.showerFirst = SHOWER_FIRST;
  feeder.showerSpacing = SHOWER_SPACING;
  feeder.showerStagger = SHOWER_STAGGER;
}

void SetUp(game::CameraWork& camera) {
  // Only the pitch goes in, as with the bonus tilts; the 180-degree yaw is not passed on.
  camera.tableView = {CAMERA_POSITION, CAMERA_ANGLES.x};
  camera.voxelView = {VOXEL_CAMERA_POSITION, VOXEL_CAMERA_TILT};
  camera.pixelJPCView = {JACKPOT_CAMERA_POSITION, JACKPOT_CAMERA_TILT};
}

void SetUp(game::Checker& checker) {
  checker.sweepHalfWidth = CHECKER_SWEEP_HALF_WIDTH;
  checker.sweepSpeed = CHECKER_SWEEP_SPEED;
}

void SetUp(game::SideChange& change) {
  change.baseZ = SIDE_PIECE_BASE_Z;
  change.zPerSide = SIDE_PIECE_Z_PER_SIDE;
}

void SetUp(game::StartingPile& pile) {
  pile.table = Area();
  // Mid-travel, 15, unlike the area's rearmost 15.5.
  pile.plateFrontZ = PLATE_FRONT_Z;
  pile.coinRadius = COIN_RADIUS;
  pile.coinThickness = COIN_THICKNESS;
}

}  // namespace zorvex::scenes::table
