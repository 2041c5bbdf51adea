#pragma once
// A header in the wrong place on purpose: the floors check must refuse it
// (the renderer may not include the controls above it).
#include "engine/ui/Image.h"
