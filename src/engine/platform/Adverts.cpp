#include "engine/platform/Adverts.h"

#include "engine/platform/ProviderSlot.h"

namespace zorvex {
namespace {

class NeverLoaded : public FullScreenAdvert {
 public:
  void Load() override {}
  bool IsLoaded() const override { return false; }
  void Show() override {}
};

using Slot = ProviderSlot<AdvertProvider, NoAdverts>;

}  // namespace

// Returns a real object, not null, so callers need no special case.
std::unique_ptr<FullScreenAdvert> NoAdverts::MakeFullScreen(const std::string&) {
  return std::make_unique<NeverLoaded>();
}

AdvertProvider& Adverts::Provider() { return Slot::Get(); }

void Adverts::SetProvider(std::unique_ptr<AdvertProvider> provider) { Slot::Set(std::move(provider)); }

}  // namespace zorvex
