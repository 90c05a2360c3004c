#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "platform/base/log.h"

namespace ink {

/// The real game with a fresh save, booted to "Main".
class PlayTest : public testing::Test {
 protected:
  PlayTest() {
    Log::PrintToConsole(false);
    driver.Boot();
  }

  Driver driver{{}};
};

}  // namespace ink
