#pragma once
// The game's class-wide state in one place: every value that lives for the
// process rather than for a scene (the shared values, the save locks, the
// shared handles and templates, the fade's request, the plate's phase, the
// jackpot flags, the lottery in progress, the slot's stock flag, the side
// pieces, the table's counts and what the command line asked of the first
// scenes).
//
// A real session never needs to go back: the process starts fresh. Tests
// do, between cases, so that each starts as a new session would. A
// subsystem that adds a class-wide value adds it here too.

namespace zorvex::game {

// Puts every class-wide value of the game back as it is when the process starts.
void ResetClassWideState();

}  // namespace zorvex::game
