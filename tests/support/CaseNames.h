#pragma once
// Names for the cases of parameterised tests. A case's PrintTo gives the name
// that ctest shows after the test's own ("Throws/FastCoin.StopsAtThinObstacle/
// flat_at_wall"), so one case can be run with `ctest -R`. Without a PrintTo a
// case shows as its raw bytes, pointers and all, which differ from build to
// build. The names here hold only lower-case letters, digits and '_': nothing
// that a shell or a regular expression reads specially.
//
// The suites name their cases through PrintTo alone, with no name generator
// (INSTANTIATE_TEST_SUITE_P's fourth argument): CMake's test discovery swaps
// a case's number for its printed value, but keeps a generated name together
// with the listing's "# GetParam() = ..." comment, spaces and all, so the
// ctest name would no longer be one word. The names are valid GoogleTest test
// names all the same, should the discovery ever be told to drop the values.

#include <cctype>
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

namespace zorvex::testing {

// A case's written name in snake case: "FlatAtWall", "flat at wall" and
// "FLAT_AT_WALL" all give "flat_at_wall"; "movePos" gives "move_pos". Anything
// that is not a letter or a digit separates words.
inline std::string CaseName(std::string_view name) {
  auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
  auto isLower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
  auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  std::string out;
  bool pendingBreak = false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (!isWordChar(c)) {
      pendingBreak = true;
      continue;
    }
    if (isUpper(c) && i > 0) {
      const char before = name[i - 1];
      const bool afterLowerOrDigit = isLower(before) || std::isdigit(static_cast<unsigned char>(before)) != 0;
      // The last capital of a run of them starts the next word: "JPCBall" is "jpc_ball".
      const bool endsAnAcronym = isUpper(before) && i + 1 < name.size() && isLower(name[i + 1]);
      if (afterLowerOrDigit || endsAnAcronym) pendingBreak = true;
    }
    if (pendingBreak && !out.empty()) out += '_';
    pendingBreak = false;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// A number as part of a case name: the decimal point becomes 'p' and a minus
// sign "minus", so 0.025f gives "0p025" and -10 gives "minus10". Floating
// point numbers are written in the fewest digits that read back as the same
// value of their own type, so 0.7f is "0p7", never "0p699999988".
template <typename Number>
  requires std::integral<Number> || std::floating_point<Number>
std::string NumberName(Number value) {
  char digits[64];
  std::to_chars_result written{};
  if constexpr (std::floating_point<Number>) {
    written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  } else {
    written = std::to_chars(digits, digits + sizeof digits, value);
  }
  std::string out;
  for (const char* c = digits; c != written.ptr; ++c) {
    if (*c == '-') {
      out += "minus";
    } else if (*c == '.') {
      out += 'p';
    } else {
      out += *c;
    }
  }
  return out;
}

}  // namespace zorvex::testing
