// A tween changes a value of its target over time and dies with that target:
//
//   Tween::Scale(*container, 1, 0.23F).Delay(0.05F).Eased(Ease::OutBack).Unscaled().Then({this, &Popup::OnShown});
//
// It reads its starting value when its delay is over. Unless told otherwise it eases OutQuad and follows game time.
#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/scene/routine.h"
#include "platform/scene/signal.h"
#include "platform/tween/ease.h"

namespace ink {

class Node;
struct TweenState;

/// A handle to a running tween. Once that has ended, every operation does nothing.
class Tween {
 public:
  /// Sets the value for an eased share: 0 at the start, 1 at the end.
  using Apply = std::function<void(float)>;
  enum class Loop { Restart, Yoyo };
  enum class Turn { Shortest, Full };

  Tween() = default;

  static Tween Move(Node& node, Vec3 to, float seconds);
  static Tween MoveY(Node& node, float to, float seconds);
  static Tween LocalMove(Node& node, Vec3 to, float seconds);
  static Tween LocalMoveX(Node& node, float to, float seconds);
  static Tween LocalMoveY(Node& node, float to, float seconds);
  static Tween AnchoredMove(Node& node, Vec2 to, float seconds);
  static Tween AnchoredMoveX(Node& node, float to, float seconds);
  static Tween AnchoredMoveY(Node& node, float to, float seconds);
  static Tween Resize(Node& node, Vec2 to, float seconds);
  static Tween Scale(Node& node, Vec3 to, float seconds);
  static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
  static Tween ScaleY(Node& node, float to, float seconds);
  /// Turns the local angles; a full turn goes the whole way from the present angles (-180..180) to the given ones.
  static Tween Rotate(Node& node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
  /// Jolts the node about `vibrato` times a second, ever less, each jolt up to `randomness` degrees off the way back.
  static Tween Shake(Node& node, float seconds, float strength, int vibrato, float randomness);

  /// Fades anything that has Alpha() and SetAlpha().
  template <class Target>
  static Tween Fade(Target& target, float to, float seconds) {
    return Custom(target, seconds, [&target, to]() -> Apply {
      return [&target, from = target.Alpha(), to](float share) { target.SetAlpha(Lerp(from, to, share)); };
    });
  }
  static Tween Value(Object& target, float from, float to, float seconds, std::function<void(float)> set);
  /// `begin` runs when the delay is over and says how to apply the tween.
  static Tween Custom(Object& target, float seconds, std::function<Apply()> begin);
  /// Changes nothing: a timer.
  static Tween Wait(Object& target, float seconds);
  /// Plays the tweens one after another, each with its own delay and ease, on the sequence's clock.
  static Tween Sequence(Object& target, std::initializer_list<Tween> steps);

  Tween Delay(float seconds) const;
  Tween Eased(Ease ease) const;
  Tween Unscaled() const;
  /// Plays `times` times in all, or for ever. A sequence can only restart.
  Tween Looped(Loop loop, int times = -1) const;
  /// Runs when the tween completes, not when it is stopped.
  Tween Then(Callback<> callback) const;

  bool IsRunning() const;
  /// Ends the tween where it is.
  void Stop() const;
  /// Stops every tween of a node or a component.
  static void StopAll(const Object& target);
  /// `co_await tween.Ended()`.
  Until Ended() const;

  /// Moves all tweens on. Once a frame.
  static void StepAll();

 private:
  Ref<TweenState> state;
};

}  // namespace ink
