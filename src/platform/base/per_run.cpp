#include "platform/base/per_run.h"

#include <vector>

namespace ink::detail {
namespace {

std::vector<void (*)()>& Drops() {
  static std::vector<void (*)()> drops;
  return drops;
}

}  // namespace

void AtRunEnd(void (*drop)()) { Drops().push_back(drop); }

void EndRun() {
  // A destructor may bring back an object that has already gone; that one is then dropped in its turn.
  while (!Drops().empty()) {
    const auto drop = Drops().back();
    Drops().pop_back();
    drop();
  }
}

}  // namespace ink::detail
