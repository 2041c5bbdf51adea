#pragma once
// A hash of the game's state at a moment, to tell whether two runs that
// should be one game are: the clock and the counts of frames and steps, the
// random generator's position, the balance and the other shared values, the
// lottery queue, and every physics body's name, pose and velocity in the
// scene's creation order. Floating-point values go in by their bits, so a
// difference in the last bit shows.

#include <cstdint>
#include <string>

namespace zorvex {
class Runtime;
}

namespace zorvex::app {

uint64_t GameStateHash(const Runtime& runtime);
// Sixteen lower-case hexadecimal digits, as the game prints and files it.
std::string HashText(uint64_t hash);

}  // namespace zorvex::app
