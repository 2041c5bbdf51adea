/*
 * Chooses the adverts, sharing and notices of a run from its options and from whether it has a
 * window, and installs them through the static SetProvider calls. The destructor undoes all three.
 * Since they are shared by the whole process, two of these objects must not overlap: the end of
 * one would also remove the other's providers.
 */
#include "app/PlatformProviders.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/GameIdentity.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/Notices.h"
#include "engine/platform/Share.h"
#include "engine/platform/Platform.h"
#include "engine/services/BrowserShare.h"
#include "engine/services/DesktopShare.h"
#include "engine/services/LocalAdverts.h"
#include "engine/services/ScreenNotice.h"

namespace zorvex::app {
namespace {

// Headless, a notice goes to the terminal, one line of it.
class TerminalNotices : public NoticeProvider {
 public:
  void Show(const std::string& text) override {
    std::string line = text;
    // The replacement holds no newline, so the loop ends; "Not saved\nDisk full" prints as "Not
    // saved: Disk full".
    for (size_t at; (at = line.find('\n')) != std::string::npos;) line.replace(at, 1, ": ");
    std::fprintf(stderr, "zorvex: %s\n", line.c_str());
  }
};

// Headless with a screenshot, a notice also shows on the frames drawn, so
// that the picture is what a player in a window would see.
class TerminalAndScreenNotices : public NoticeProvider {
 public:
  explicit TerminalAndScreenNotices(Runtime& runtime) : screen_(runtime) {}
  void Show(const std::string& text) override {
    terminal_.Show(text);
    screen_.Show(text);
  }

 private:
  TerminalNotices terminal_;
  ScreenNotices screen_;
};

}  // namespace

PlatformProviders::PlatformProviders(const Options& options, Runtime& runtime, bool windowed) {
  if (options.noAds)
    Adverts::SetProvider(std::make_unique<NoAdverts>());
  else
    Adverts::SetProvider(std::make_unique<LocalAdverts>(runtime, SisterGameAdvert()));
  // Being in a browser counts only with a window; a headless run falls through to the recording
  // provider.
  if (windowed && Platform::InBrowser())
    Sharing::SetProvider(std::make_unique<BrowserShare>());
  else if (windowed)
    Sharing::SetProvider(std::make_unique<DesktopShare>(runtime));
  else
    Sharing::SetProvider(std::make_unique<RecordingShare>());
  // A window comes before the screenshot option: with both, notices go to the screen provider
  // alone and not to the terminal.
  if (windowed)
    Notices::SetProvider(std::make_unique<ScreenNotices>(runtime));
  else if (options.screenshot)
    Notices::SetProvider(std::make_unique<TerminalAndScreenNotices>(runtime));
  else
    Notices::SetProvider(std::make_unique<TerminalNotices>());
}

PlatformProviders::~PlatformProviders() {
  Adverts::SetProvider(nullptr);
  Sharing::SetProvider(nullptr);
  Notices::SetProvider(nullptr);
}

}  // namespace zorvex::app
