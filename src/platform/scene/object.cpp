#include "platform/scene/object.h"

#include <vector>

#include "platform/base/failure.h"
#include "platform/base/per_run.h"
#include "platform/base/type_name.h"

namespace ink {
namespace {

/// The generation of slot 0, which no Ref ever holds.
std::uint32_t noObject = 1;

/// Outlives every run, so that a Ref left over from an earlier one still reads as empty.
struct Slots {
  std::vector<std::uint32_t> generations{noObject};
  std::vector<std::uint32_t> vacant;
};

Slots& AllSlots() {
  static Slots& slots = *new Slots();
  return slots;
}

std::uint32_t TakeSlot() {
  Slots& slots = AllSlots();
  if (slots.vacant.empty()) {
    slots.generations.push_back(1);
    detail::slotGenerations = slots.generations.data();
    return static_cast<std::uint32_t>(slots.generations.size() - 1);
  }
  const std::uint32_t slot = slots.vacant.back();
  slots.vacant.pop_back();
  return slot;
}

}  // namespace

std::uint32_t* detail::slotGenerations = &noObject;

void detail::FailEmptyRef(const std::type_info& pointerType) {
  Fail("an empty Ref was used as {}", TypeName(pointerType));
}

Object::Object() : slot(TakeSlot()) {}

Object::~Object() { Expire(); }

void Object::Expire() {
  if (slot == 0) return;
  ++detail::slotGenerations[slot];
  AllSlots().vacant.push_back(slot);
  slot = 0;
}

Object& RunOwner() { return PerRun<Object>(); }

}  // namespace ink
