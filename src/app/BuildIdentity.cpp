#include "app/BuildIdentity.h"

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "BuildName.h"

namespace zorvex::app {
namespace {

// FNV-1a, 64 bits, over the program's bytes as the system runs it.
std::string ProgramDigest() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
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

std::string BuildIdentity() {
  static const std::string identity = BuildName() + " program " + ProgramDigest();
  return identity;
}

}  // namespace zorvex::app
