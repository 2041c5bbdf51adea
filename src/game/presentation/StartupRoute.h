#pragma once
// Takes the player straight on from the first title screen to the scene the
// command line asked for (--scene), as a tap on the title's button would:
// it waits until the title is in full view (the fade has cleared), then asks
// the fade for the scene. So a session started on the table reads its saves
// through the title exactly as a player's session does. Later title screens
// of the process find nothing asked and wait for the player.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"

namespace zorvex::game {

class StartupRoute : public Component {
 public:
  // Setting, from the scene: the title's fade picture.
  Ref<Image> fadePicture;

  void Start() override;

 private:
  Sequence GoOn(std::string scene);
};

}  // namespace zorvex::game
