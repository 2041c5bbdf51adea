#pragma once
// The full-screen fade picture that every scene change goes through: it
// covers the screen when a scene opens and clears away, and on request comes
// back to cover the screen and then loads the next scene.
//
// A scene change is asked for by setting `nextScene` and `isFadeIn = true`;
// a later request during the same fade-out only changes `nextScene`.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"

namespace zorvex::game {

class Fade : public Component {
 public:
  static constexpr float STEP = 0.025f;  // alpha change per physics step: 41 steps a fade

  // Setting, from the scene.
  Ref<Image> fadeImage;

  // Requested state: true asks the picture to cover the screen and then load `nextScene`.
  static inline bool isFadeIn = false;
  static inline std::string nextScene;
  // Current state: true while the picture covers, or is coming to cover, the screen.
  static inline bool nowFade = true;

  void Start() override;
  void FixedUpdate() override;

 private:
  Sequence FadeIn();
  Sequence FadeOut();
  void SetAlpha(float alpha);
};

}  // namespace zorvex::game
