#pragma once
// The share facility: offers a text, a link and a picture to the player's
// sharing apps. On the desktop the text and link go to the clipboard and a
// short notice says where the picture was saved; headless, the request is
// only recorded.

#include <memory>
#include <string>
#include <vector>

namespace zorvex {

struct ShareRequest {
  std::string text;
  std::string link;
  std::string imagePath;
};

class ShareProvider {
 public:
  virtual ~ShareProvider() = default;
  virtual void Share(const ShareRequest& request) = 0;
};

// Keeps every request, for tests and headless runs.
class RecordingShare : public ShareProvider {
 public:
  void Share(const ShareRequest& request) override { requests.push_back(request); }
  std::vector<ShareRequest> requests;
};

class Sharing {
 public:
  // The process's provider; a RecordingShare until the application sets another.
  static ShareProvider& Provider();
  static void SetProvider(std::unique_ptr<ShareProvider> provider);
};

}  // namespace zorvex
