#pragma once
// A header in the wrong place on purpose: game code may not include scene data.
#include "scenes/TableLayout.h"
