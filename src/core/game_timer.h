#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/scene/signal.h"

namespace ink {

/// A countdown in whole seconds of the world clock, which its owner steps; and the game's "now" and clock texts.
class GameTimer {
 public:
  /// Seconds since 1970 on the device's local clock. It follows real time, whatever is done to that clock meanwhile.
  static int From1970Timestamp();
  /// "2026-03-05", as of the last reading of the device's clock.
  static std::string GetTodayDateString();
  /// "01:01:01".
  static std::string FormatTime(int dur);
  /// "59:59", and "60:00" from an hour on.
  static std::string FormatTime2(int dur);

  GameTimer(int during, Callback<> callBack) : OverCallBack(std::move(callBack)) { Reset(during); }

  /// Called once, when the countdown ends.
  Callback<> OverCallBack;

  void Reset(int during);
  void Update();
  int Duration() const { return static_cast<int>(std::max<std::int64_t>(_duration, 0)); }
  bool IsCompleted() const { return completed; }
  std::string GetTimeString() const { return FormatTime(Duration()); }
  std::string GetTimeString2() const { return FormatTime2(Duration()); }

 private:
  void Over();

  std::int64_t _duration = 0;
  std::int64_t _currentTime = 0;  ///< when `_duration` was last brought up to date
  bool completed = false;
};

}  // namespace ink
