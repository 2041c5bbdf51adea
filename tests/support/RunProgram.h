#pragma once
// Runs the zorvex binary (or another of the project's programs, such as a
// sample) as a player would and collects what it printed.

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace zorvex::testing {

struct ProgramResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

inline ProgramResult RunProgram(const std::string& binary, const std::string& arguments) {
  std::string command = binary + " " + arguments + " 2>&1";
  ProgramResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), read);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline ProgramResult RunZorvex(const std::string& arguments) { return RunProgram(ZORVEX_BINARY, arguments); }

}  // namespace zorvex::testing
