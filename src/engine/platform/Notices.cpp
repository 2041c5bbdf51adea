#include "engine/platform/Notices.h"

namespace zorvex {
namespace {
std::unique_ptr<NoticeProvider>& Current() {
  static std::unique_ptr<NoticeProvider> provider = std::make_unique<RecordingNotices>();
  return provider;
}
}  // namespace

NoticeProvider& Notices::Provider() { return *Current(); }

void Notices::SetProvider(std::unique_ptr<NoticeProvider> provider) {
  Current() = provider ? std::move(provider) : std::make_unique<RecordingNotices>();
}

}  // namespace zorvex
