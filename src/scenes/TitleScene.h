#pragma once
// The title screen, "Title": the first scene of every session. A night sky
// with slowly turning rays of light and coins tumbling through it behind the
// ZORVEX logo, the pulsing tap prompt, and two buttons into the pusher game
// and the bet game. Its Title component reads the main save file (once per
// process) and loads the table's templates as it starts.
//
// When the command line names another scene (Startup::sceneAfterTitle), the
// first title screen moves on to it by itself once it has fully come into
// view, through the same fade a tap on a button would start.

namespace zorvex {
class Scene;
}

namespace zorvex::scenes {

inline constexpr const char* TITLE = "Title";
inline constexpr const char* PUSHER_BUTTON = "PusherButton";
inline constexpr const char* BET_BUTTON = "BetButton";
inline constexpr const char* TAP_PROMPT = "PleaseTap";

void BuildTitle(Scene& scene);

}  // namespace zorvex::scenes
