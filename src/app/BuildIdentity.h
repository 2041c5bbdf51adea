#pragma once
// What this build of the game is, for the files that must only ever be read
// by the build that wrote them (replays) and for the stats of a run.

#include <string>

namespace zorvex::app {

// "zorvex <commit> <build type> <compiler>", readable by a person.
std::string BuildName();
// The build's name and a digest of the running program itself: two builds
// of the same commit by other compilers or flags can play another game (the
// physics is floating point), so only the very same program is the same build.
std::string BuildIdentity();
// The same for another program of this build (its name with that program's digest).
std::string BuildIdentityOf(const std::string& programPath);

}  // namespace zorvex::app
