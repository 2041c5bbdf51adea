#pragma once
// Shows the advert banner at the bottom of the screen for as long as its scene is open.

#include "engine/core/Component.h"

namespace zorvex::game {

class AdmobBanner : public Component {
 public:
  void Start() override;

 private:
  void RequestBanner();
};

}  // namespace zorvex::game
