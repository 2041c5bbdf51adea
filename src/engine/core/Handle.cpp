/*
 * Hands out slots from one shared table and takes them back, reusing the latest freed first.
 */
#include "engine/core/Handle.h"

namespace zorvex {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
  static std::vector<Slot> slots;
  return slots;
}

std::vector<uint32_t>& HandleTable::FreeSlots() {
  static std::vector<uint32_t> freeSlots;
  return freeSlots;
}

HandleId HandleTable::Acquire() {
  auto& slots = Slots();
  auto& freeSlots = FreeSlots();
  uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].live = true;
  return {index, slots[index].generation};
}

void HandleTable::Release(HandleId id) {
  auto& slots = Slots();
  // An id released twice stops here, so a slot can't enter the free list twice.
  if (!IsAlive(id)) return;
  Slot& slot = slots[id.index];
  slot.live = false;
  // Slot 3 released at generation 1 moves to 2, so {3, 1} stays dead after reuse.
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;  // 0 means "none"
  FreeSlots().push_back(id.index);
}

bool HandleTable::IsAlive(HandleId id) {
  const auto& slots = Slots();
  return id.index < slots.size() && slots[id.index].live && slots[id.index].generation == id.generation;
}

}  // namespace zorvex
