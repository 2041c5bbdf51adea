#include "app/BuildIdentity.h"

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "app/BuildName.h"  // made at build time (BuildIdentity.cmake)

namespace zorvex::app {
namespace {

// FNV-1a, 64 bits, over the program's bytes.
std::string ProgramDigest(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "unread";
  uint64_t hash = 14695981039346656037ull;
  std::array<char, 1 << 16> buffer{};
  while (in) {
    in.read(buffer.data(), buffer.size());
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      hash ^= static_cast<unsigned char>(buffer[static_cast<size_t>(i)]);
      hash *= 1099511628211ull;
    }
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

}  // namespace

std::string BuildName() { return ZORVEX_BUILD_NAME; }

std::string BuildIdentityOf(const std::string& programPath) {
  return BuildName() + " program " + ProgramDigest(programPath);
}

std::string BuildIdentity() {
  // The program as the system runs it, whatever name it was started by.
  static const std::string identity = BuildIdentityOf("/proc/self/exe");
  return identity;
}

}  // namespace zorvex::app
