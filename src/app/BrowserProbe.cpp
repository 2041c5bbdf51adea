#include "app/BrowserProbe.h"

#include <nlohmann/json.hpp>

#include "app/LayoutFile.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScreenLayout.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"
#include "game/state/TableStats.h"
#include "scenes/Shell.h"
#include "scenes/TableLayout.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace zorvex::app {
namespace {
const Runtime*& Attached() {
  static const Runtime* runtime = nullptr;
  return runtime;
}

// A thrown coin flies straight toward the glass (no speed across), so its x
// is the throw's until it lands: a coin no further than this in from the
// throw's depth and no lower than this under its height is still in flight,
// for a tenth of a second or so.
constexpr float JUST_THROWN_DEPTH = 3.0f;
constexpr float JUST_THROWN_DROP = 1.5f;

// The x (world units, the screen's left edge at +x) of every coin still in
// the air where the player's coins are thrown in.
nlohmann::json JustThrownCoinsX(const Scene& scene) {
  nlohmann::json xs = nlohmann::json::array();
  for (const Object* coin : scene.FindWithTag(game::Globals::TAG_COIN)) {
    const Vector3 at = coin->GetTransform().Position();
    if (at.y > scenes::table::DROP_HEIGHT - JUST_THROWN_DROP && at.z > scenes::table::DROP_Z - JUST_THROWN_DEPTH)
      xs.push_back(at.x);
  }
  return xs;
}
}  // namespace

void BrowserProbe::Attach(const Runtime* runtime) { Attached() = runtime; }

std::string BrowserProbe::Read() {
  nlohmann::json probe;
  const Runtime* runtime = Attached();
  const Scene* scene = runtime ? runtime->CurrentScene() : nullptr;
  probe["scene"] = scene ? scene->Name() : "";
  probe["time"] = runtime ? runtime->Time() : 0.0;
  probe["physicsSteps"] = runtime ? runtime->PhysicsStepCount() : 0;
  probe["coins"] = static_cast<int32_t>(game::StaticValue::coins);
  probe["coinsDropped"] = game::TableStats::coinsDropped;
  probe["coinsCredited"] = game::TableStats::coinsCredited;
  probe["coinsRestored"] = game::TableStats::coinsRestored;
  probe["coinsCreditedAtRestore"] = game::TableStats::coinsCreditedAtRestore;
  probe["coinsPaidBackAtRestore"] = game::TableStats::coinsPaidBackAtRestore;
  const Object* panel = scene ? scene->Find(scenes::MENU_PANEL) : nullptr;
  probe["menuOpen"] = panel && panel->IsActive();
  probe["coinsOnTable"] = scene ? scene->FindWithTag(game::Globals::TAG_COIN).size() : 0;
  probe["justThrownX"] = scene ? JustThrownCoinsX(*scene) : nlohmann::json::array();
  return probe.dump();
}

std::string BrowserProbe::ReadLayout() {
  const Runtime* runtime = Attached();
  Scene* scene = runtime ? runtime->CurrentScene() : nullptr;
  return scene ? LayoutJson(MeasureLayout(*scene)) : std::string("null");
}

}  // namespace zorvex::app

#ifdef __EMSCRIPTEN__
// The page reads it with Module.UTF8ToString(Module._zorvex_probe()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* zorvex_probe() {
  static std::string last;
  last = zorvex::app::BrowserProbe::Read();
  return last.c_str();
}

// The frame's layout as --layout writes it: Module.UTF8ToString(Module._zorvex_layout()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* zorvex_layout() {
  static std::string last;
  last = zorvex::app::BrowserProbe::ReadLayout();
  return last.c_str();
}
#endif
