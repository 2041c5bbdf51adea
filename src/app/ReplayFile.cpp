/*
 * Turns a recorded run into lines of text and back. ReplayText writes the settings under their key
 * words in a fixed order, then the input events, the end hash and a check over all of it.
 * ReadReplayText tests the first line, the version, the check and the build in that order, and
 * only then lets Reader take the remaining lines one by one. Reader expects the very order that
 * ReplayText writes, so a change to one needs the same change in the other. The lines are views
 * into the caller's text, which must outlive the reading.
 */
#include "app/ReplayFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string_view>

#include "game/betgame/BetDebug.h"

namespace zorvex::app {
namespace {

// The space at the end belongs to it, so what follows on the first line is the version alone.
constexpr std::string_view MAGIC = "zorvex replay ";
// Longer than any run the command line allows (three days at 1000 frames a
// second): a larger count is damage, not a run.
constexpr uint64_t MAX_FRAMES = 3ull * 24 * 60 * 60 * 1000;
constexpr int MAX_SCREEN_SIDE = 8192;

// Writes a number's bits in hex instead of decimals, so that it reads back exactly: 1.0f becomes
// 3f800000. The width is fixed, 8 digits for four bytes and 16 for eight, and FromBits insists on
// it.
template <typename T>
std::string Bits(T value) {
  static_assert(sizeof(T) == 4 || sizeof(T) == 8);
  char text[17];
  if constexpr (sizeof(T) == 4) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    std::snprintf(text, sizeof text, "%08" PRIx32, bits);
  } else {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    std::snprintf(text, sizeof text, "%016" PRIx64, bits);
  }
  return text;
}

std::string Hex(const Bytes& bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text += DIGITS[b >> 4];
    text += DIGITS[b & 15];
  }
  return text;
}

// The cast makes a byte count as 0 to 255; a signed char would extend its sign over the whole hash
// and give another result on some platforms.
uint64_t Fnv(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Leading zeros are kept, because the reader finds the check by its exact length.
std::string Hash16(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

// The kind is written as its own letter, which Event casts straight back: key 'a' in frame 12
// gives "12 K 61", a pause in frame 3 gives "3 P 1".
void WriteEvent(std::ostringstream& out, const ReplayEvent& e) {
  out << e.frame << ' ' << static_cast<char>(e.kind);
  switch (e.kind) {
    case ReplayEvent::Kind::FRAME_SECONDS:
      out << ' ' << Bits(e.seconds);
      break;
    case ReplayEvent::Kind::SCREEN:
      out << ' ' << e.width << ' ' << e.height;
      break;
    case ReplayEvent::Kind::DOWN:
    case ReplayEvent::Kind::MOVE:
    case ReplayEvent::Kind::UP:
      out << ' ' << Bits(e.position.x) << ' ' << Bits(e.position.y);
      break;
    case ReplayEvent::Kind::KEY: {
      char text[3];
      std::snprintf(text, sizeof text, "%02x", static_cast<unsigned char>(e.key));
      out << ' ' << text;
      break;
    }
    case ReplayEvent::Kind::PAUSE:
      out << ' ' << (e.paused ? 1 : 0);
      break;
  }
  out << '\n';
}

// Reads the body of a replay (after its first two lines, up to the check),
// line by line, each line's key in its place. Any other text is damage.
class Reader {
 public:
  Reader(std::vector<std::string_view> lines, size_t firstLine) : lines_(std::move(lines)), at_(firstLine) {}

  // Gives an empty string when the whole body was read, else the message for the first bad line.
  // On failure the replay is left partly filled, so the caller must drop it. In each test Word has
  // to come first, since it loads the line that the field readers then use up.
  std::string Read(Replay& r) {
    if (!Word("seed") || !Unsigned(r.seed)) return Damage("seed");
    if (!Word("scene") || !Name(r.scene)) return Damage("scene");
    if (!Word("headless") || !Flag(r.headless)) return Damage("headless");
    if (!Word("window") || !Size(r.windowWidth, r.windowHeight)) return Damage("window");
    if (!Word("side") || !Side(r.side)) return Damage("side");
    if (!Word("autoplay") || !Flag(r.autoplay)) return Damage("autoplay");
    if (!Word("no-ads") || !Flag(r.noAds)) return Damage("no-ads");
    if (!Word("debug") || !Flag(r.debug)) return Damage("debug");
    if (!Word("lotteries")) return Damage("lotteries");
    for (int& n : r.lotteries)
      if (!Count(n)) return Damage("lotteries");
    // As many as --bet-chances allows.
    if (!Word("bet-chances") || !Count(r.betChances) || r.betChances > game::BetDebug::MAX_CHANCES_AT_START)
      return Damage("bet-chances");
    // Peek comes first because the line may be missing, and the replay then keeps its default
    // solver; a line that is there but wrong is still damage.
    if (Peek("solver") && (!Word("solver") || !Solver(r.solver))) return Damage("solver");
    while (Peek("start-file")) {
      Word("start-file");
      ReplayStartFile file;
      if (!StartFileName(file.name) || !HexBytes(file.bytes) || Holds(r.startFiles, file.name))
        return Damage("start-file");  // a second copy of a file would leave which one counts to chance
      r.startFiles.push_back(std::move(file));
    }
    // The frame count must be known before the events, as Event refuses a frame beyond it.
    if (!Word("frames") || !Unsigned(r.frames) || r.frames > MAX_FRAMES) return Damage("frames");
    if (!Word("end-pause") || !Flag(r.endPause)) return Damage("end-pause");
    // Event lines start with a number, so the first line with the key hash ends them. If the lines
    // run out instead, the Word below fails and reports it.
    while (at_ < lines_.size() && !Peek("hash")) {
      if (std::string problem = Event(r); !problem.empty()) return problem;
    }
    if (!Word("hash") || !HashValue(r.endHash)) return Damage("hash");
    if (at_ != lines_.size()) return Damage("the end");
    return "";
  }

 private:
  std::string Damage(const char* what) const {
    return "is damaged: line " + std::to_string(current_ + 1) + " should hold " + what;
  }

  // The next line starts with this key; it becomes the line being read.
  bool Peek(std::string_view key) const {
    if (at_ >= lines_.size()) return false;
    const std::string_view line = lines_[at_];
    // The key must be followed by a space or the line's end, so that a longer word with the same
    // beginning does not match.
    return line.substr(0, key.size()) == key && (line.size() == key.size() || line[key.size()] == ' ');
  }
  // Marks the line as current even when the key is wrong, so that the message names the line where
  // it was expected. On success rest_ holds what follows the key, starting with its space.
  bool Word(std::string_view key) {
    current_ = at_;
    if (!Peek(key)) return false;
    rest_ = lines_[at_].substr(key.size());
    ++at_;
    return true;
  }
  // The next space-separated field of the line being read.
  bool Field(std::string_view& field) {
    // Exactly one space leads each field: " 540 960" gives "540" and leaves " 960". Two spaces in
    // a row give an empty field, which Number and Name refuse.
    if (rest_.empty() || rest_[0] != ' ') return false;
    rest_.remove_prefix(1);
    // The last field has no space after it; min turns the npos of that search into the length of
    // the rest.
    const size_t end = std::min(rest_.find(' '), rest_.size());
    field = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return true;
  }
  bool LineDone() const { return rest_.empty(); }

  template <typename T>
  bool Number(T& out, int base = 10) {
    std::string_view f;
    if (!Field(f) || f.empty()) return false;
    auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), out, base);
    // from_chars reports a number too large for the type, and stops quietly at the first foreign
    // character, so "12x" is caught only by the test that it reached the end.
    return ec == std::errc() && ptr == f.data() + f.size();
  }
  bool Unsigned(uint64_t& out) { return Number(out) && LineDone(); }
  bool Flag(bool& out) {
    int v = 0;
    if (!Number(v) || (v != 0 && v != 1) || !LineDone()) return false;
    out = v == 1;
    return true;
  }
  // Does not ask for the end of the line, because three counts share the lotteries line.
  bool Count(int& out) { return Number(out) && out >= 0 && out <= 100000; }
  bool Size(int& w, int& h) {
    return Number(w) && Number(h) && w > 0 && h > 0 && w <= MAX_SCREEN_SIDE && h <= MAX_SCREEN_SIDE && LineDone();
  }
  // A lone "-" stands for the empty name, as ReplayText writes it, so that the field itself is
  // never empty.
  bool Name(std::string& out) {
    std::string_view f;
    if (!Field(f) || !LineDone()) return false;
    out = f == "-" ? "" : std::string(f);
    return !f.empty();
  }
  // Reads back what Bits wrote. The field is taken once to test its length, then rest_ is put back
  // so that Number can parse the same field.
  template <typename T, typename Bits>
  bool FromBits(T& out) {
    Bits bits = 0;
    std::string_view f;
    const std::string_view before = rest_;
    if (!Field(f) || f.size() != 2 * sizeof(T)) return false;
    rest_ = before;
    if (!Number(bits, 16)) return false;
    std::memcpy(&out, &bits, sizeof(T));
    return true;
  }
  // Bits can spell NaN and infinity too. They must be refused here: NaN is neither below 0 nor
  // above 1, so it would pass the range test in Side.
  bool Float(float& out) { return FromBits<float, uint32_t>(out) && std::isfinite(out); }
  bool Double(double& out) { return FromBits<double, uint64_t>(out) && std::isfinite(out); }
  // The word "saved" stands for a run that was given no side, and leaves the value unset;
  // otherwise it lies from 0 to 1, both ends allowed.
  bool Side(std::optional<float>& side) {
    if (rest_ == " saved") {
      rest_ = {};
      side.reset();
      return true;
    }
    float v = 0;
    if (!Float(v) || v < 0 || v > 1 || !LineDone()) return false;
    side = v;
    return true;
  }
  bool Solver(SolverKind& solver) {
    std::string_view f;
    if (!Field(f) || !LineDone()) return false;
    for (SolverKind kind : {SolverKind::LIBRARY, SolverKind::SOFT})
      if (f == SolverName(kind)) {
        solver = kind;
        return true;
      }
    return false;
  }
  // Only an exact match with a listed name is taken, so a replay cannot bring in a path of its
  // own. The name must be empty on entry, since a non-empty one is the sign of a match.
  bool StartFileName(std::string& name) {
    std::string_view f;
    if (!Field(f)) return false;
    for (std::string_view allowed : Replay::START_FILE_NAMES)
      if (f == allowed) name = std::string(f);
    return !name.empty();
  }
  static bool Holds(const std::vector<ReplayStartFile>& files, const std::string& name) {
    return std::any_of(files.begin(), files.end(), [&](const ReplayStartFile& f) { return f.name == name; });
  }
  bool HexBytes(Bytes& bytes) {
    std::string_view f;
    if (rest_ == " ") return true;  // an empty file
    if (!Field(f) || f.size() % 2 != 0 || !LineDone()) return false;
    bytes.reserve(f.size() / 2);
    for (size_t i = 0; i < f.size(); i += 2) {
      uint8_t b = 0;
      auto [ptr, ec] = std::from_chars(f.data() + i, f.data() + i + 2, b, 16);
      // Both digits must be used: for "1g" from_chars succeeds after the 1, and only the pointer
      // shows it.
      if (ec != std::errc() || ptr != f.data() + i + 2) return false;
      bytes.push_back(b);
    }
    return true;
  }
  // Capitals are refused so that a hash has one spelling and can be compared as text.
  bool HashValue(std::string& out) {
    std::string_view f;
    if (!Field(f) || f.size() != 16 || !LineDone()) return false;
    for (char c : f)
      if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
    out = std::string(f);
    return true;
  }

  std::string Event(Replay& r) {
    // An event line has no key word: its first field is the frame.
    current_ = at_;
    // The space put in front lets Field take the frame like any later field. rest_ views this
    // copy, so it is kept in a member and not in a temporary.
    eventLine_ = " " + std::string(lines_[at_]);
    ++at_;
    rest_ = eventLine_;
    ReplayEvent e;
    std::string_view kind;
    if (!Number(e.frame) || e.frame < 1 || e.frame > r.frames || !Field(kind) || kind.size() != 1)
      return Damage("an input event");
    // Several events may share a frame and keep their order in the file; only a step back is
    // damage.
    if (!r.events.empty() && e.frame < r.events.back().frame) return Damage("an event in frame order");
    bool ok = false;
    // The letter may be no kind at all; it then matches no case below and ok stays false.
    e.kind = static_cast<ReplayEvent::Kind>(kind[0]);
    switch (e.kind) {
      case ReplayEvent::Kind::FRAME_SECONDS:
        ok = Double(e.seconds) && e.seconds > 0 && e.seconds <= 1.0;
        break;
      case ReplayEvent::Kind::SCREEN:
        ok = Number(e.width) && Number(e.height) && e.width > 0 && e.height > 0 && e.width <= MAX_SCREEN_SIDE &&
             e.height <= MAX_SCREEN_SIDE;
        break;
      case ReplayEvent::Kind::DOWN:
      case ReplayEvent::Kind::MOVE:
      case ReplayEvent::Kind::UP:
        ok = Float(e.position.x) && Float(e.position.y);
        break;
      case ReplayEvent::Kind::KEY: {
        unsigned key = 0;
        // Printable ASCII without the space: 21 ('!') to 7e ('~').
        ok = Number(key, 16) && key > 0x20 && key < 0x7f;
        e.key = static_cast<char>(key);
        break;
      }
      case ReplayEvent::Kind::PAUSE: {
        int paused = 0;
        ok = Number(paused) && (paused == 0 || paused == 1);
        e.paused = paused == 1;
        break;
      }
    }
    if (!ok || !LineDone()) return Damage("an input event");
    r.events.push_back(e);
    return "";
  }

  std::vector<std::string_view> lines_;
  size_t at_;
  size_t current_ = 0;  // the line being read, for the messages
  std::string_view rest_;
  std::string eventLine_;
};

// A newline ends a line and does not start another: "a\nb\n" gives two lines, while an empty line
// in the middle is kept.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));  // no newline at the end: cut short
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string ReplayCheck(const std::string& text) { return Hash16(Fnv(text)); }

std::string ReplayText(const Replay& r) {
  std::ostringstream out;
  out << MAGIC << Replay::FORMAT_VERSION << '\n';
  out << "build " << r.build << '\n';
  out << "seed " << r.seed << '\n';
  out << "scene " << (r.scene.empty() ? "-" : r.scene) << '\n';
  out << "headless " << (r.headless ? 1 : 0) << '\n';
  out << "window " << r.windowWidth << ' ' << r.windowHeight << '\n';
  // A side of 0.5 is written as 3f000000.
  out << "side " << (r.side ? Bits(*r.side) : "saved") << '\n';
  out << "autoplay " << (r.autoplay ? 1 : 0) << '\n';
  out << "no-ads " << (r.noAds ? 1 : 0) << '\n';
  out << "debug " << (r.debug ? 1 : 0) << '\n';
  out << "lotteries " << r.lotteries[0] << ' ' << r.lotteries[1] << ' ' << r.lotteries[2] << '\n';
  out << "bet-chances " << r.betChances << '\n';
  out << "solver " << SolverName(r.solver) << '\n';
  for (const ReplayStartFile& file : r.startFiles) out << "start-file " << file.name << ' ' << Hex(file.bytes) << '\n';
  out << "frames " << r.frames << '\n';
  out << "end-pause " << (r.endPause ? 1 : 0) << '\n';
  for (const ReplayEvent& e : r.events) WriteEvent(out, e);
  out << "hash " << r.endHash << '\n';
  // The check covers everything up to and including the newline after the hash, the same bytes
  // that ReadReplayText hashes.
  const std::string body = out.str();
  return body + "check " + ReplayCheck(body) + "\n";
}

ReplayReadResult ReadReplayText(const std::string& text, const std::string& build) {
  ReplayReadResult result;
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.empty() || lines[0].substr(0, MAGIC.size()) != MAGIC) {
    result.error = "is not a Zorvex replay file";
    return result;
  }
  const std::string_view version = lines[0].substr(MAGIC.size());
  // Compared as text, so "01" is refused as well as another number.
  if (version != std::to_string(Replay::FORMAT_VERSION)) {
    result.error = "is a replay of format version '" + std::string(version) + "'; this build reads version " +
                   std::to_string(Replay::FORMAT_VERSION) + " only";
    return result;
  }
  // The check covers every byte before its own line, so it is looked at
  // before anything else is believed.
  const size_t checkAt = text.rfind("\ncheck ");
  // 7 characters for the newline and "check ", 16 digits and a last newline: the check must be the
  // final 24 characters, with nothing after it.
  if (checkAt == std::string::npos || text.back() != '\n' || text.size() - checkAt != 7 + 16 + 1) {
    result.error = "is cut short: it does not end with its check line";
    return result;
  }
  // The 1 takes in the newline before "check", which the writer hashed as the end of the body.
  if (text.compare(checkAt + 7, 16, ReplayCheck(text.substr(0, checkAt + 1))) != 0) {
    result.error = "is damaged: its check does not match its contents";
    return result;
  }
  std::vector<std::string_view> body(lines.begin(), lines.end() - 1);  // without the check
  if (body.size() < 2 || body[1].substr(0, 6) != "build ") {
    result.error = "is damaged: line 2 should name the build that recorded it";
    return result;
  }
  Replay replay;
  replay.build = std::string(body[1].substr(6));
  if (replay.build != build) {
    result.error = "was recorded by another build (" + replay.build + "); this is " + build +
                   ", and only the build that recorded a replay plays it back the same";
    return result;
  }
  if (std::string problem = Reader(std::move(body), 2).Read(replay); !problem.empty()) {
    result.error = problem;
    return result;
  }
  // Set only after every test has passed, so a result holds either a whole replay or an error.
  result.replay = std::move(replay);
  return result;
}

}  // namespace zorvex::app
