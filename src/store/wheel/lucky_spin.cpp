/*
 * Turns a drawn slice into an angle and a time in StartSpin, moves the wheel there frame by frame
 * in OnFrame, and settles it in Finish. A spin is under way exactly while `spinning` is set.
 */
#include "store/wheel/lucky_spin.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_clip.h"
#include "store/tasks/task_model.h"
#include "store/wheel/lucky_spin_panel.h"

namespace ink {

void LuckySpin::OnFirstFrame() {
  MinRound = std::max(MinRound, 1);
  MaxRound = std::max(MaxRound, 1);
  spinning = false;
  if (curve.empty()) {
    Log::Error("未能正确设置Curve");
    GetNode().Destroy();
  } else if (prize <= 0) {
    Log::Error("未能正确设置prize");
    GetNode().Destroy();
  }
}

float LuckySpin::Angle() const { return GetNode().LocalAngles().z; }

void LuckySpin::SetAngle(float degrees) { GetNode().SetLocalAngles({0, 0, degrees}); }

void LuckySpin::StartSpin(Callback<> back, int result) {
  const int rounds = Random::Shared().Int(MinRound, MaxRound);
  const int removed = spinPanel ? spinPanel->RemovedCount() : 0;
  // Slices widen as prizes are taken off: 12 with 3 removed are 40 degrees each.
  anglePerItem = 360.F / static_cast<float>(std::max(prize - removed, 1));
  Result = result;
  const float total = -TargetAngle(anglePerItem, result, rounds);
  // Slice 3 of 12 after 3 rounds is 90 + 1080 = 1170 degrees, which at 1 second a round lasts 3.25
  // seconds.
  duration = TimerPerRound * total / 360;
  callBack = std::move(back);

  spinning = true;
  timer = 0;
  startAngle = Angle();
  // Taking off the start angle makes the stop absolute: from 90 the wheel travels -1260 and ends
  // at -1170.
  travel = -total - startAngle;
  constexpr std::size_t kTwoCurves = 2;
  if (curve.size() == kTwoCurves) {
    // `chosen` points into `curve`, so the vector must not change during a spin.
    chosen = &curve[Random::Shared().Int(0, kRareCurveOdds) == kRareCurveOdds - 1 ? 1 : 0];
  } else {
    chosen = &curve[static_cast<std::size_t>(Random::Shared().Int(0, static_cast<int>(curve.size())))];
  }
  lastTick = Angle();
}

void LuckySpin::OnFrame() {
  if (!spinning) return;
  if (timer >= duration) {
    Finish();
    return;
  }
  SetAngle(startAngle + travel * chosen->Evaluate(timer / duration));
  if (const float now = Angle(); std::abs(now - lastTick) >= kTickDegrees) {
    AudioManager::Instance().PlaySoundEffect(kTick);
    if (tickClip) tickClip->Play();
    lastTick = now;
  }
  timer += Time::Delta();
}

void LuckySpin::Finish() {
  AudioManager::Instance().PlaySoundEffect(kTick);
  // The last frame drawn may fall short of the end, so the exact angle is set here.
  SetAngle(startAngle + travel);
  spinning = false;
  if (callBack) callBack();
  TaskModel::GetInstance().AddTaskCount(TaskType::LuckSpin, 1, true);
}

}  // namespace ink
