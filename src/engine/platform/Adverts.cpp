/*
 * Holds the process's one advert provider and falls back to adverts that never load, so callers
 * get a usable object whether or not a provider was set.
 */
#include "engine/platform/Adverts.h"

namespace zorvex {
namespace {

class NeverLoaded : public FullScreenAdvert {
 public:
  void Load() override {}
  bool IsLoaded() const override { return false; }
  void Show() override {}
};

std::unique_ptr<AdvertProvider>& Current() {
  static std::unique_ptr<AdvertProvider> provider = std::make_unique<NoAdverts>();
  return provider;
}

}  // namespace

std::unique_ptr<FullScreenAdvert> NoAdverts::MakeFullScreen(const std::string&) {
  return std::make_unique<NeverLoaded>();
}

AdvertProvider& Adverts::Provider() { return *Current(); }

// Destroys the provider it replaces, so a reference taken earlier from Provider() must not be used
// afterwards.
void Adverts::SetProvider(std::unique_ptr<AdvertProvider> provider) {
  Current() = provider ? std::move(provider) : std::make_unique<NoAdverts>();
}

}  // namespace zorvex
