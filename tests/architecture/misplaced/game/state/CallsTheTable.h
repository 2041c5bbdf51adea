#pragma once
// A header in the wrong place on purpose: the shared values are the game's
// ground floor and may not reach up to the table.
#include "game/table/Pusher.h"
