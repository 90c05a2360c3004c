/*
 * Plays key-framed values onto interface nodes. Animate gathers tracks and stretches the clip's
 * length, Play rewinds and starts, and OnFrame moves one shared time forward, from which Pose
 * samples each track and writes the value to its node. A track whose target is gone is passed
 * over.
 */
#include "platform/ui/ui_clip.h"

#include "platform/scene/time.h"
#include "platform/tween/ease.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace ink {
namespace {

void Apply(Node& node, UiClip::Property property, float value) {
  Rect& rect = node.GetRect();
  switch (property) {
    case UiClip::Property::X:
      rect.SetAnchoredPosition({value, rect.AnchoredPosition().y});
      break;
    case UiClip::Property::Y:
      rect.SetAnchoredPosition({rect.AnchoredPosition().x, value});
      break;
    case UiClip::Property::Scale:
      node.SetLocalScale(value);
      break;
    case UiClip::Property::Turn:
      node.SetLocalAngles({0, 0, value});
      break;
    case UiClip::Property::Alpha:
      if (auto* group = node.Get<CanvasGroup>()) {
        group->SetAlpha(value);
      } else {
        node.Require<Graphic>().SetAlpha(value);
      }
      break;
  }
}

}  // namespace

float UiClip::Track::ValueAt(float time) const {
  // Finds the first key strictly later than `time`, so the divisor below stays above zero even
  // when two keys share a time. Linear keys (0, 1) and (1, 3) give 1.5 at 0.25.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  const float share = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, Evaluate(eased ? Ease::InOutSine : Ease::Linear, share));
}

// `keys` must hold at least one key, as the last one is read here.
UiClip& UiClip::Animate(Node& target, Property property, std::vector<Key> keys, bool eased) {
  length = std::max(length, keys.back().time);
  tracks.push_back({target, property, std::move(keys), eased});
  return *this;
}

void UiClip::Play() {
  Stop();
  playing = true;
}

void UiClip::Stop() {
  playing = false;
  time = 0;
  Pose();
}

void UiClip::OnEnabled() {
  if (playOnEnable) Play();
}

void UiClip::OnFrame() {
  if (!playing) return;
  time += Time::kFrame;
  if (time >= length) {
    playing = loop;
    // The overshoot is kept: with a length of 0.5, a time of 0.51 wraps to 0.01. Without looping,
    // time stays past the end and the last keys hold.
    if (loop) time -= length;
  }
  Pose();
}

void UiClip::Pose() const {
  for (const Track& track : tracks) {
    if (track.target) Apply(*track.target, track.property, track.ValueAt(time));
  }
}

}  // namespace ink
