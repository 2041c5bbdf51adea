/*
 * Setting a provider destroys the one before, so a reference taken from Provider must not outlive
 * the change.
 */
#include "engine/platform/Share.h"

#include "engine/platform/ProviderSlot.h"

namespace zorvex {
namespace {
using Slot = ProviderSlot<ShareProvider, RecordingShare>;
}  // namespace

ShareProvider& Sharing::Provider() { return Slot::Get(); }

void Sharing::SetProvider(std::unique_ptr<ShareProvider> provider) { Slot::Set(std::move(provider)); }

}  // namespace zorvex
