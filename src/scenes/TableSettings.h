#pragma once
// The table layout handed to the components that need a piece of it: the
// pusher scene sets its components up with these, and so do the tests of
// those components, so both see the one table.

#include "game/state/TableArea.h"

namespace zorvex::game {
class CameraWork;
class Checker;
class InsertCoin;
class SideChange;
class StartingPile;
}  // namespace zorvex::game

namespace zorvex::scenes::table {

game::TableArea Area();
// The throws of the player's drops, the payout feed and the jackpot shower,
// and the table the saved coins may come back to.
void SetUp(game::InsertCoin& feeder);
void SetUp(game::Checker& checker);
// Where the side pieces stand for each table-side setting (the pieces
// themselves are the scene's).
void SetUp(game::SideChange& change);
// The pile's area and coin size; its coin template is the scene's.
void SetUp(game::StartingPile& pile);
// The table view and the two bonus views the camera glides between.
void SetUp(game::CameraWork& camera);

}  // namespace zorvex::scenes::table
