/*
 * Blends up to two clips, the current one and the one it fades from. Begin notes a clip and its
 * starting moment, and AddPose later derives both weights from Clock(), so nothing is stored per
 * frame.
 */
#include "platform/animation/animator.h"

#include "platform/base/random.h"
#include "platform/render/model_view.h"
#include "platform/scene/time.h"

namespace ink {

void Animator::OnEnabled() {
  if (!view) view = GetNode().GetInChildren<ModelView>();
  if (view) view->animator = this;
  current = previous = {};
  SetSpeed(1);
  loopOffset = Random::Cosmetic().Float(0, 1);
}

double Animator::Clock() const { return clockAtZero + Time::Now() * speed; }

void Animator::SetSpeed(float value) {
  // Keeps Clock() from jumping, and must come before `speed` changes: at time 10, speed 1 and
  // offset 0, doubling the speed gives 10 - 20 = -10, and -10 + 10 * 2 is still 10.
  clockAtZero = Clock() - Time::Now() * value;
  speed = value;
}

const Clip* Animator::FindClip(std::string_view name) const { return view ? view->GetModel().FindClip(name) : nullptr; }

void Animator::Begin(const Clip* clip, float fadeSeconds, double moment) {
  // Of a fade that is cut short, the pose that shows most is the one to fade from.
  if (moment - current.began >= fade / 2) previous = current;
  current = {clip, moment};
  fade = fadeSeconds;
}

double Animator::ClipEnd() const { return current.began + (current.clip != nullptr ? current.clip->Seconds() : 0); }

void Animator::AddPose(std::span<PiecePose> pose) {
  // Comes first, since an override may call Begin and so change the clips and fade read below.
  CatchUp();
  const double now = Clock();
  const auto add = [&](const Playing& playing, float weight) {
    if (playing.clip == nullptr || weight <= 0) return;
    const float offset = playing.clip->Loops() ? loopOffset * playing.clip->Seconds() : 0;
    playing.clip->AddPose(now - playing.began + offset, weight, pose);
  };
  const float share = fade > 0 ? Clamp01(static_cast<float>(now - current.began) / fade) : 1;
  add(previous, 1 - share);
  add(current, share);
}

}  // namespace ink
