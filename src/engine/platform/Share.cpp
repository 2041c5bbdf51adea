/*
 * Keeps the process's one share provider; setting null installs a new, empty recorder, and the
 * provider replaced is destroyed with whatever it held.
 */
#include "engine/platform/Share.h"

namespace zorvex {
namespace {
std::unique_ptr<ShareProvider>& Current() {
  static std::unique_ptr<ShareProvider> provider = std::make_unique<RecordingShare>();
  return provider;
}
}  // namespace

ShareProvider& Sharing::Provider() { return *Current(); }

void Sharing::SetProvider(std::unique_ptr<ShareProvider> provider) {
  Current() = provider ? std::move(provider) : std::make_unique<RecordingShare>();
}

}  // namespace zorvex
