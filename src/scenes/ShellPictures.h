#pragma once
// The pictures of the game's shell: the title screen, the in-game menu, the
// fade and the bet game's placeholder. Painted from code on first use (see
// engine/render/Picture.h) and kept for the process, so images may point at
// them freely.

#include <string>

#include "engine/render/Sprite.h"

namespace zorvex::scenes {

class ShellPictures {
 public:
  // --- title screen ---
  static const Sprite& TitleBackdrop();  // the night-purple sky, tall portrait
  static const Sprite& SunRays();        // a round burst of soft gold rays, to turn slowly
  static const Sprite& Logo();           // "ZORVEX" in big gold letters
  static const Sprite& Ribbon();         // the red "COIN PUSHER" ribbon under the logo
  static const Sprite& TapPrompt();      // "TAP A GAME TO PLAY"
  static const Sprite& PusherButton();   // the big gold button into the pusher game
  static const Sprite& BetButton();      // the blue button into the bet game
  static const Sprite& Footer();         // the maker's line at the bottom
  // A plain dark picture that covers the screen between scenes.
  static const Sprite& FadeCover();

  // --- in-game menu ---
  static const Sprite& MenuIcon();    // the round button that opens the menu
  static const Sprite& Panel();       // the menu's board
  static const Sprite& PanelHeader(); // the "MENU" plate on top of the board
  static const Sprite& CloseIcon();   // the red round close button
  static const Sprite& SliderTrack(); // a groove for a slider, with room around it for a finger
  static const Sprite& SliderFill();  // the lit part of a slider's groove
  static const Sprite& SliderKnob();
  // A row's caption with its icon: MUSIC, SOUND, DIFFICULTY (the table side).
  enum class Row { MUSIC, SOUND, SIDE };
  static const Sprite& RowCaption(Row row);
  // Small grey words at either end of the side slider.
  static const Sprite& SideEndFront();
  static const Sprite& SideEndBack();
  static const Sprite& TitleButton();  // "TITLE": back to the title screen
  static const Sprite& ShareButton();  // "SHARE": post a screenshot
  static const Sprite& VersionLine();  // "VERSION 0.1.0": which build the player has

  // --- bet game, until it is built ---
  static const Sprite& ComingSoonBoard();
  static const Sprite& BackButton();

  // Paints everything now, at start-up, rather than on first use.
  static void MakeAll();

  static constexpr int BUTTON_WIDTH = 640;
  static constexpr int BUTTON_HEIGHT = 176;
  static constexpr int SMALL_BUTTON_WIDTH = 340;
  static constexpr int SMALL_BUTTON_HEIGHT = 124;
  static constexpr int PANEL_WIDTH = 920;
  static constexpr int PANEL_HEIGHT = 1240;
  static constexpr int SLIDER_WIDTH = 620;
  static constexpr int SLIDER_HEIGHT = 96;
  static constexpr int SLIDER_GROOVE = 34;
};

}  // namespace zorvex::scenes
