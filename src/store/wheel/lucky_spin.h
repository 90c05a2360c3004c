#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/tween/ease.h"

namespace ink {

class LuckySpinPanel;
class UiClip;

/// The wheel that turns: given the slice that was drawn, it turns a few whole rounds and on along an easing curve
/// until that slice stands under the pointer at the top, ticking as each slice passes, and then calls back. Angles are
/// degrees anticlockwise about the wheel's centre; it turns clockwise, toward negative angles.
class LuckySpin : public Component {
 public:
  static constexpr const char* kTick = "Sound/luckywheel";
  /// A tick each time the wheel has turned this far.
  static constexpr float kTickDegrees = 30;
  /// With two curves, the second is taken one spin in this many.
  static constexpr int kRareCurveOdds = 15;

  // Set by the template.
  int MinRound = 3;
  int MaxRound = 4;          ///< not reached: the rounds are drawn from MinRound up to one less than this
  float TimerPerRound = 1;   ///< seconds for each whole turn the wheel makes
  std::vector<Curve> curve;  ///< share of the way for a share of the time, from (0, 0) to (1, 1)
  int prize = 12;            ///< slices on the wheel when none is taken off
  Ref<LuckySpinPanel> spinPanel;
  Ref<UiClip> tickClip;  ///< played at each tick, if set: the pointer's flick as a slice passes it

  bool spinning = false;
  float anglePerItem = 0;
  float randomTime = 0;
  Callback<> callBack;
  int Result = 0;

  /// Turns until visible slice `result` is under the pointer, then calls `callBack`.
  void StartSpin(Callback<> callBack, int result);
  /// Where the wheel stops for a slice, in degrees: whole rounds and the slice's own angle, clockwise.
  static float TargetAngle(float anglePerItem, int result, int rounds) {
    return -(anglePerItem * static_cast<float>(result) + static_cast<float>(rounds) * 360);
  }
  /// Seconds that the turn lasts.
  float Duration() const { return duration; }
  /// The wheel's angle as read back, 0 to 360.
  float Angle() const;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SetAngle(float degrees);
  void Finish();

  float timer = 0;
  float duration = 0;
  float startAngle = 0;
  float travel = 0;
  float lastTick = 0;
  const Curve* chosen = nullptr;
};

}  // namespace ink
