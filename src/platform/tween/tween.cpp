/*
 * Keeps the running tweens of a run in one list and moves them on once a frame. Custom puts a
 * state into that list and the other factories here build on it; Sequence takes states out again
 * and gives them to a parent state that advances them itself. StepAll hands each listed state its
 * frame time, which Advance passes through the delay and on to the value or the steps, giving back
 * what is left over. Stopping, completing and losing the target all expire a listed state, and
 * StepAll erases it at the end of its walk.
 */
#include "platform/tween/tween.h"

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/time.h"

namespace ink {

struct TweenState : Object {
  using Object::Expire;

  /// Plays on for so many seconds; gives the time left over once the tween has completed.
  std::optional<float> Advance(float seconds);
  std::optional<float> AdvanceValue(float seconds);
  std::optional<float> AdvanceSteps(float seconds);
  void Rewind();

  Ref<Object> target;
  std::function<Tween::Apply()> begin;
  std::vector<std::unique_ptr<TweenState>> steps;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  Tween::Loop loop = Tween::Loop::Restart;
  int times = 1;
  bool unscaled = false;
  Callback<> then;

  // Made by `begin` once the delay is over and kept for all rounds, so that each round runs from
  // the same starting value.
  Tween::Apply apply;
  float waited = 0;
  // Time into the present round. In a sequence it only carries the remainder from one round to the
  // next.
  float elapsed = 0;
  int played = 0;
  std::size_t step = 0;
};

namespace {

struct Playing {
  /// A tween that a sequence has taken over leaves a null until the next step.
  std::vector<std::unique_ptr<TweenState>> tweens;
};

}  // namespace

std::optional<float> TweenState::Advance(float seconds) {
  // The delay takes what it still needs and the tween gets the rest: with a delay of 0.05 and
  // frames of 0.02, the third frame waits 0.01 and plays 0.01.
  const float wait = std::min(seconds, delay - waited);
  waited += wait;
  if (waited < delay - Time::kTolerance) return std::nullopt;
  const std::optional<float> rest = steps.empty() ? AdvanceValue(seconds - wait) : AdvanceSteps(seconds - wait);
  // The count starts at 1 here, so -1 is not met and loops for ever. The last round returns its
  // leftover time for the next step of a sequence.
  if (!rest || ++played == times) return rest;
  // The next round takes up the time left over, so that a loop keeps its period.
  elapsed = *rest;
  step = 0;
  // Steps wait out their delays and read their starting values again; this tween's own delay is
  // not repeated.
  for (const auto& each : steps) each->Rewind();
  return std::nullopt;
}

std::optional<float> TweenState::AdvanceValue(float seconds) {
  elapsed += seconds;
  // A duration of 0 is over at once, so the division below is not reached with it.
  const bool over = elapsed >= duration - Time::kTolerance;
  if (begin && target) {
    if (!apply) apply = begin();
    const float share = over ? 1 : elapsed / duration;
    // Odd rounds run the same curve in reverse: a share of 0.25 is evaluated at 0.75, and the
    // round ends at 0.
    const bool backwards = loop == Tween::Loop::Yoyo && played % 2 == 1;
    apply(Evaluate(ease, backwards ? 1 - share : share));
  }
  // The tolerance can end a round slightly early, which would otherwise give a negative rest.
  return over ? std::optional(std::max(elapsed - duration, 0.F)) : std::nullopt;
}

std::optional<float> TweenState::AdvanceSteps(float seconds) {
  std::optional<float> rest = seconds + std::exchange(elapsed, 0.F);
  // A step's callback may stop the whole sequence, and the steps after it must then not play.
  while (step < steps.size() && IsAlive()) {
    TweenState& current = *steps[step];
    // Steps share a frame: 0.15 seconds given to steps of 0.1 and 0.2 end the first and put the
    // second at 0.05.
    rest = current.Advance(*rest);
    if (!rest) break;
    ++step;
    current.then();
  }
  return rest;
}

void TweenState::Rewind() {
  apply = nullptr;
  waited = elapsed = 0;
  played = 0;
  step = 0;
  for (const auto& each : steps) each->Rewind();
}

Tween Tween::Custom(Object& target, float seconds, std::function<Apply()> begin) {
  Tween tween;
  tween.state = *PerRun<Playing>().tweens.emplace_back(std::make_unique<TweenState>());
  tween.state->target = target;
  tween.state->duration = seconds;
  tween.state->begin = std::move(begin);
  return tween;
}

Tween Tween::Wait(Object& target, float seconds) { return Custom(target, seconds, nullptr); }

Tween Tween::Value(Object& target, float from, float to, float seconds, std::function<void(float)> set) {
  return Custom(target, seconds, [from, to, set = std::move(set)]() -> Apply {
    return [from, to, set](float share) { set(share == 1 ? to : Lerp(from, to, share)); };
  });
}

Tween Tween::Sequence(Object& target, std::initializer_list<Tween> steps) {
  const Tween sequence = Wait(target, 0);
  auto& tweens = PerRun<Playing>().tweens;
  for (const Tween& step : steps) {
    const auto found = std::find_if(tweens.rbegin(), tweens.rend(),
                                    [&step](const auto& each) { return each && step.state == each.get(); });
    // Moving the pointer out leaves the list's length and order alone, so StepAll's indices hold
    // when a callback builds a sequence. A step that is no longer in the list is skipped.
    if (found != tweens.rend()) sequence.state->steps.push_back(std::move(*found));
  }
  return sequence;
}

Tween Tween::Delay(float seconds) const {
  if (state) state->delay = std::max(seconds, 0.F);
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::Unscaled() const {
  if (state) state->unscaled = true;
  return *this;
}

Tween Tween::Looped(Loop loop, int times) const {
  if (state) {
    state->loop = loop;
    state->times = times;
  }
  return *this;
}

Tween Tween::Then(Callback<> callback) const {
  if (state) state->then = std::move(callback);
  return *this;
}

bool Tween::IsRunning() const { return state && state->target; }

void Tween::Stop() const {
  if (state) state->Expire();
}

void Tween::StopAll(const Object& target) {
  for (const auto& tween : PerRun<Playing>().tweens) {
    // Nothing is erased here, so a callback may call this during StepAll's walk.
    if (tween && tween->target == &target) tween->Expire();
  }
}

Until Tween::Ended() const {
  return {[tween = *this] { return !tween.IsRunning(); }};
}

void Tween::StepAll() {
  auto& tweens = PerRun<Playing>().tweens;
  // Tweens that a callback starts begin in the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    // A callback may grow the list and move its pointers, but the state itself stays where it is.
    TweenState* tween = tweens[i].get();
    if (tween == nullptr) continue;
    if (!tween->target) tween->Expire();
    if (!tween->IsAlive() || !tween->Advance(tween->unscaled ? Time::kFrame : Time::Delta())) continue;
    const bool stopped = !tween->IsAlive();
    // Expires before the callback, which thus sees the tween as ended. `stopped` is read first, to
    // tell a stop during Advance from completion.
    tween->Expire();
    if (!stopped) tween->then();
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween || !tween->IsAlive(); });
}

}  // namespace ink
