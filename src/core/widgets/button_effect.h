#pragma once

#include <string_view>

#include "platform/ui/button.h"

namespace ink {

class AudioClip;

/// The click sound of a button.
class ButtonEffect : public Component, public PressListener {
 public:
  bool ifPlayerSoundEffect = true;
  /// Played in place of the usual click.
  const AudioClip* soundClip = nullptr;

  static void PlayButtonSoundAndVirate(std::string_view audioPath);

  void OnWake() override { btn = GetNode().Get<Button>(); }
  void OnClick(const PointerEvent& event) override;

 private:
  Ref<Button> btn;
};

}  // namespace ink
