#include "app/BrowserProbe.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"
#include "game/state/TableStats.h"
#include "scenes/Shell.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace zorvex::app {
namespace {
const Runtime*& Attached() {
  static const Runtime* runtime = nullptr;
  return runtime;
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
  return probe.dump();
}

}  // namespace zorvex::app

#ifdef __EMSCRIPTEN__
// The page reads it with Module.UTF8ToString(Module._zorvex_probe()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* zorvex_probe() {
  static std::string last;
  last = zorvex::app::BrowserProbe::Read();
  return last.c_str();
}
#endif
