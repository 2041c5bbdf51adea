#pragma once
// Handles that read as none once what they point at is gone.
//
// Every tracked thing (objects, components, running sequences) takes a slot in
// one process-wide table. A handle is the slot index plus the slot's generation
// at the time; when the thing dies the generation moves on, so every handle to
// it reads as none from then on, even if the slot is reused.

#include <compare>
#include <cstdint>
#include <vector>

namespace zorvex {

struct HandleId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never a live generation: a default handle is none

  bool operator==(const HandleId&) const = default;
  // An order for keeping handles in sorted containers; it means nothing else.
  auto operator<=>(const HandleId&) const = default;
};

class HandleTable {
 public:
  static HandleId Acquire();
  static void Release(HandleId id);
  static bool IsAlive(HandleId id);

 private:
  struct Slot {
    uint32_t generation = 1;
    bool live = false;
  };
  static std::vector<Slot>& Slots();
  static std::vector<uint32_t>& FreeSlots();
};

// Base of everything a handle can point at. Not copyable: identity matters.
class Tracked {
 public:
  Tracked() : handle_(HandleTable::Acquire()) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { HandleTable::Release(handle_); }

  HandleId Handle() const { return handle_; }

 private:
  HandleId handle_;
};

// A non-owning reference to a tracked T that reads as none once it is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : ptr_(target), id_(target ? target->Handle() : HandleId{}) {}  // NOLINT: implicit by design
  Ref(T& target) : Ref(&target) {}                                               // NOLINT

  T* Get() const { return ptr_ && HandleTable::IsAlive(id_) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  bool operator==(const Ref& o) const { return id_ == o.id_; }

 private:
  T* ptr_ = nullptr;
  HandleId id_{};
};

class Object;
using ObjectRef = Ref<Object>;

}  // namespace zorvex
