/*
 * Counts down by comparing clock readings, so the result does not depend on how often Update is
 * called. Once the time is used up, Update does nothing until the next Reset.
 */
#include "core/game_timer.h"

#include <fmt/core.h>

#include "sdk/plugin_manager.h"

namespace ink {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

}  // namespace

int GameTimer::From1970Timestamp() { return PluginManager::Instance().UnixTimeFrom1970(); }

std::string GameTimer::GetTodayDateString() { return PluginManager::Instance().TodayDateString(); }

std::string GameTimer::FormatTime(int dur) {
  dur = std::max(dur, 0);
  // 3661 seconds give 1 hour and a rest of 61, hence "01:01:01".
  return fmt::format("{:02}:{}", dur / kHour, FormatTime2(dur % kHour));
}

std::string GameTimer::FormatTime2(int dur) {
  dur = std::clamp(dur, 0, kHour);
  return fmt::format("{:02}:{:02}", dur / kMinute, dur % kMinute);
}

void GameTimer::Reset(int during) {
  _currentTime = From1970Timestamp();
  _duration = during;
  completed = false;
}

void GameTimer::Update() {
  if (completed) return;
  // A clock reading earlier than the last one counts as no time passed, so the countdown never
  // grows.
  const std::int64_t passed = std::max<std::int64_t>(From1970Timestamp() - _currentTime, 0);
  _currentTime += passed;
  _duration -= passed;
  if (_duration > 0) return;
  _duration = 0;
  Over();
}

void GameTimer::Over() {
  // Set before the callback, so that a Reset made inside it stays in force.
  completed = true;
  OverCallBack();
}

}  // namespace ink
