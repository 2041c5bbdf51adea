#pragma once
// The game's icon for desktops' menus and launchers: a gold coin marked Z
// on the title's night sky. Painted at each size it is asked for, so the
// small sizes are drawn for their pixels rather than shrunk from a big one.

#include "engine/render/Picture.h"

namespace zorvex::scenes {

class AppIcon {
 public:
  // The sizes of the freedesktop icon theme's fixed-size folders, in pixels.
  static constexpr int SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

  static Picture Paint(int size);
};

}  // namespace zorvex::scenes
