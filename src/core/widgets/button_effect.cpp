/*
 * Plays a sound when its button is clicked: the component's own clip if it has one, or else the
 * common click.
 */
#include "core/widgets/button_effect.h"

#include "core/audio/audio_manager.h"

namespace ink {

void ButtonEffect::PlayButtonSoundAndVirate(std::string_view audioPath) {
  AudioManager::Instance().PlaySoundEffect(audioPath);
}

void ButtonEffect::OnClick(const PointerEvent& /*event*/) {
  // A node without a Button still sounds; only a button that is there and not interactable keeps
  // silent.
  if ((btn && !btn->IsInteractable()) || !ifPlayerSoundEffect) return;
  if (soundClip != nullptr) {
    AudioManager::Instance().PlaySoundEffect(soundClip);
  } else {
    AudioManager::Instance().PlaySoundEffect("Sound/Button");
  }
}

}  // namespace ink
