/*
 * Picks an Animator's clips by name; Stop empties the name, which makes the next Change set the
 * frozen clock going again.
 */
#include "platform/animation/clip_player.h"

namespace ink {

void ClipPlayer::OnEnabled() {
  Animator::OnEnabled();
  Change("idle", 0);
}

void ClipPlayer::Stop() {
  playing.clear();
  SetSpeed(0);
}

void ClipPlayer::Change(std::string_view clip, float seconds) {
  if (playing.empty()) SetSpeed(1);
  playing = clip;
  Begin(FindClip(clip), seconds, Clock());
}

}  // namespace ink
