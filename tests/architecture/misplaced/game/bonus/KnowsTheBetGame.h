#pragma once
// A header in the wrong place on purpose: the bonus games and the bet game
// stand side by side, and neither includes the other.
#include "game/betgame/BetSeeSaw.h"
