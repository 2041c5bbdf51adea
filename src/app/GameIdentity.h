#pragma once
// The names the platform shows or files things under, which only the game
// itself can know: its window's title, its folder in the user's data
// directory, and the made-up sister game that the stand-in adverts show.

#include "engine/services/LocalAdverts.h"

namespace zorvex::app {

inline constexpr const char* WINDOW_TITLE = "Zorvex";
// Publisher and game, as the phone's preference path would name them.
inline constexpr const char* DATA_FOLDER = "Quillmarsh/Zorvex";

inline AdvertTexts SisterGameAdvert() {
  AdvertTexts texts;
  texts.product = "Marsh Run";
  texts.tagline = "The endless runner from Quillmarsh";
  texts.headline = "MARSH RUN";
  texts.blurb = "Run the marsh. Dodge the reeds.";
  return texts;
}

}  // namespace zorvex::app
