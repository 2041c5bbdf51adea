#pragma once
// The process's one provider of a platform service (sharing, notices,
// adverts), replaceable by the application and by tests. The slot is never
// empty: it holds the service's stand-in, `Fallback`, until another provider
// is set, and again whenever it is cleared.

#include <memory>
#include <utility>

namespace zorvex {

template <class Interface, class Fallback>
class ProviderSlot {
 public:
  static Interface& Get() { return *Held(); }
  // nullptr puts the stand-in back.
  static void Set(std::unique_ptr<Interface> provider) {
    Held() = provider ? std::move(provider) : std::make_unique<Fallback>();
  }

 private:
  static std::unique_ptr<Interface>& Held() {
    static std::unique_ptr<Interface> provider = std::make_unique<Fallback>();
    return provider;
  }
};

}  // namespace zorvex
