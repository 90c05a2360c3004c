#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/build_info.h"
#include "platform/base/log.h"
#include "platform/engine.h"

namespace ink {

/// A fresh engine with the real assets, an empty scene and a save in memory.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    Log::PrintToConsole(false);
    Log::Listen([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }
  void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  std::vector<std::string> logLines;
  Engine engine{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
};

}  // namespace ink
