/*
 * Forwards to one ProviderSlot, which starts with a RecordingNotices and gets a fresh one when
 * null is set.
 */
#include "engine/platform/Notices.h"

#include "engine/platform/ProviderSlot.h"

namespace zorvex {
namespace {
using Slot = ProviderSlot<NoticeProvider, RecordingNotices>;
}  // namespace

NoticeProvider& Notices::Provider() { return Slot::Get(); }

void Notices::SetProvider(std::unique_ptr<NoticeProvider> provider) { Slot::Set(std::move(provider)); }

}  // namespace zorvex
