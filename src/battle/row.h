#pragma once

#include "platform/base/failure.h"
#include "platform/base/type_name.h"

namespace ink {

/// The row that a lookup found. The battle cannot go on without it, so a gap in a table stops the game with a message.
template <class Record>
const Record& Row(const Record* found) {
  if (found == nullptr) Fail("a table lacks a {} that the battle needs", TypeName(typeid(Record)));
  return *found;
}

}  // namespace ink
