/*
 * Turns a frame's layout into JSON text and reads such text back. Writing joins the text by hand,
 * with the rectangles' numbers rounded to a tenth of a pixel, and hands the bytes to
 * WriteOutputFile. Reading lets nlohmann parse the text, then tests each value's type before
 * taking it, and stops at the first fault with a reason. Both directions take the names of the
 * kinds from LayoutPart::KindName, so they agree on the words.
 */
#include "app/LayoutFile.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/OutputFile.h"

namespace zorvex::app {
namespace {

// Rounds before printing, so that halves go away from zero: 0.25 becomes 2.5, then 3, and prints
// as 0.3, where %.1f alone may give 0.2.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(std::round(value * 10.0f) / 10.0f));
  return text;
}

std::string Rect(const ScreenRect& rect) {
  std::string text = "[";
  for (float value : {rect.x, rect.y, rect.width, rect.height}) {
    if (text.size() > 1) text += ", ";
    text += Number(value);
  }
  return text + "]";
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    // The cast keeps bytes from 0x80 up, as in UTF-8, from counting as negative and being dropped
    // where char is signed.
    if (static_cast<unsigned char>(c) < 0x20) continue;  // names hold no control characters
    out += c;
  }
  return out + "\"";
}

// The reverse of KindName, found by trying the kinds in this list: one missing here could be
// written but would be refused when read.
std::optional<LayoutPart::Kind> KindNamed(const std::string& name) {
  for (LayoutPart::Kind kind : {LayoutPart::Kind::HUD, LayoutPart::Kind::CARD, LayoutPart::Kind::POCKET,
                                LayoutPart::Kind::BANNER, LayoutPart::Kind::FIELD})
    if (name == LayoutPart::KindName(kind)) return kind;
  return std::nullopt;
}

// Four numbers: a rectangle.
std::optional<ScreenRect> RectFrom(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 4) return std::nullopt;
  for (const nlohmann::json& number : value)
    if (!number.is_number()) return std::nullopt;
  return ScreenRect{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

}  // namespace

std::string LayoutJson(const FrameLayout& layout) {
  std::string json = "{\"screen\": [" + std::to_string(layout.width) + ", " + std::to_string(layout.height) +
                     "], \"safe\": " + Rect(layout.safe) + ", \"parts\": [";
  for (size_t i = 0; i < layout.parts.size(); ++i) {
    const PlacedPart& part = layout.parts[i];
    // outOfPlay is written only when true, so the reader must take its absence as normal.
    json += std::string(i ? "," : "") + "\n  {\"name\": " + Quoted(part.name) + ", \"kind\": \"" +
            LayoutPart::KindName(part.kind) + "\", \"rect\": " + Rect(part.rect) +
            (part.outOfPlay ? ", \"outOfPlay\": true}" : "}");
  }
  return json + (layout.parts.empty() ? "]}\n" : "\n]}\n");
}

// Written as every output of a run is (see OutputFile.h): never through a
// link or into a device that stands at the path.
bool WriteLayoutFile(const FrameLayout& layout, const std::string& path) {
  const std::string json = LayoutJson(layout);
  // WriteOutputFile gives back a reason on failure and nothing on success, hence the negation; the
  // reason itself is not passed on.
  return !WriteOutputFile(path, Bytes(json.begin(), json.end()));
}

std::optional<FrameLayout> ParseLayoutJson(const std::string& text, std::string& error) {
  // The false turns exceptions off: text that does not parse comes back as a discarded value,
  // which is refused below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  auto refuse = [&error](const std::string& why) -> std::optional<FrameLayout> {
    error = why;
    return std::nullopt;
  };
  if (json.is_discarded() || !json.is_object()) return refuse("not a JSON object");
  FrameLayout layout;
  const auto screen = json.find("screen");
  if (screen == json.end() || !screen->is_array() || screen->size() != 2 || !(*screen)[0].is_number_integer() ||
      !(*screen)[1].is_number_integer())
    return refuse("\"screen\" needs two whole numbers");
  layout.width = (*screen)[0].get<int>();
  layout.height = (*screen)[1].get<int>();
  const auto safe = json.find("safe");
  // end() must not be dereferenced, so a missing key becomes nothing first and is refused together
  // with a bad rectangle.
  const std::optional<ScreenRect> safeRect = safe == json.end() ? std::nullopt : RectFrom(*safe);
  if (!safeRect) return refuse("\"safe\" needs four numbers");
  layout.safe = *safeRect;
  const auto parts = json.find("parts");
  if (parts == json.end() || !parts->is_array()) return refuse("\"parts\" needs a list");
  for (const nlohmann::json& entry : *parts) {
    // A const json may not be indexed by a key it lacks, so contains comes before each lookup.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("kind") ||
        !entry["kind"].is_string() || !entry.contains("rect"))
      return refuse("a part needs a name, a kind and a rect");
    PlacedPart part;
    part.name = entry["name"].get<std::string>();
    const std::optional<LayoutPart::Kind> kind = KindNamed(entry["kind"].get<std::string>());
    if (!kind) return refuse("part '" + part.name + "' has an unknown kind");
    part.kind = *kind;
    const std::optional<ScreenRect> rect = RectFrom(entry["rect"]);
    if (!rect) return refuse("part '" + part.name + "' needs a rect of four numbers");
    part.rect = *rect;
    if (const auto outOfPlay = entry.find("outOfPlay"); outOfPlay != entry.end()) {
      if (!outOfPlay->is_boolean())
        return refuse("part '" + part.name + "' has an \"outOfPlay\" that is not true or false");
      part.outOfPlay = outOfPlay->get<bool>();
    }
    layout.parts.push_back(part);
  }
  return layout;
}

}  // namespace zorvex::app
