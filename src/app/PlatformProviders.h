#pragma once
// The advert and share providers of one run, installed for as long as this
// object lives and put back to the process defaults when it goes (before the
// runtime they draw in is destroyed).
//
//  adverts: the local provider (a banner strip, full-screen adverts that load
//           a moment after they are asked for), or with --no-ads a provider
//           that never loads and shows nothing;
//  sharing: in a window, the desktop provider (clipboard and a notice);
//           headless, a provider that only records the requests;
//  notices: the game's own notices (a save that failed): on screen in a
//           window, on stderr headless.

#include "app/CommandLine.h"

namespace zorvex {
class Runtime;
}

namespace zorvex::app {

class PlatformProviders {
 public:
  PlatformProviders(const Options& options, Runtime& runtime, bool windowed);
  ~PlatformProviders();
  PlatformProviders(const PlatformProviders&) = delete;
  PlatformProviders& operator=(const PlatformProviders&) = delete;
};

}  // namespace zorvex::app
