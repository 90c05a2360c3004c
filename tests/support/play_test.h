#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "platform/base/log.h"

namespace ink {

/// Makes the save one past every lesson of the tutorial; before the boot, which would otherwise start a new player's.
inline void FinishLessons() { Driver::FinishLessons(); }

/// Whether the first active node of that name is there for a touch to reach.
inline bool Pressable(std::string_view name) {
  const std::vector<Node*> nodes = Driver::FindAll(name);
  return !nodes.empty() && Driver::PressPoint(*nodes.front());
}

/// The first control at or below `node` that a touch reaches, as a lesson's focus on a card is pressed on its face;
/// null when none can be pressed.
inline Node* PressableWithin(Node& node) {
  Node* press = nullptr;
  node.Visit([&press](Node& each) {
    if (press == nullptr && Driver::PressPoint(each)) press = &each;
  });
  return press;
}

/// The real game with a fresh save, booted to "Main": by default a save past the tutorial's lessons, as a test that
/// is not about them needs.
class PlayTest : public testing::Test {
 protected:
  enum class Lessons { Done, Ahead };

  explicit PlayTest(Lessons lessons = Lessons::Done) {
    Log::PrintToConsole(false);
    if (lessons == Lessons::Done) FinishLessons();
    driver.Boot();
  }

  Driver driver{{}};
};

}  // namespace ink
