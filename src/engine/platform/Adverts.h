#pragma once
// The advert service: a banner anchored at the bottom of the screen and
// full-screen adverts that are loaded ahead and shown when asked.
//
// On a phone this is the advertising package. Here the local provider stands
// in for it (LocalAdverts.h), and a provider that never loads (--no-ads)
// shows nothing at all. Nothing in the game waits for an advert.

#include <memory>
#include <string>

namespace zorvex {

class FullScreenAdvert {
 public:
  virtual ~FullScreenAdvert() = default;
  // Starts loading; IsLoaded turns true once the advert is ready.
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  // Covers the screen until the player closes it (or it closes itself).
  virtual void Show() = 0;
};

class AdvertProvider {
 public:
  virtual ~AdvertProvider() = default;
  virtual void Initialize(const std::string& applicationId) = 0;
  // A banner as wide as the screen, at its bottom, for as long as the
  // current scene is open.
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual std::unique_ptr<FullScreenAdvert> MakeFullScreen(const std::string& unitId) = 0;
};

// A provider whose adverts never load and whose banner never shows.
class NoAdverts : public AdvertProvider {
 public:
  void Initialize(const std::string&) override {}
  void ShowBanner(const std::string&) override {}
  std::unique_ptr<FullScreenAdvert> MakeFullScreen(const std::string&) override;
};

class Adverts {
 public:
  // The process's provider; NoAdverts until the application sets another.
  static AdvertProvider& Provider();
  static void SetProvider(std::unique_ptr<AdvertProvider> provider);
};

}  // namespace zorvex
