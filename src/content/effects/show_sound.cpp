/*
 * Hands its stored path to PlaySound at every enabling.
 */
#include "content/effects/show_sound.h"

#include "battle/audio_base.h"

namespace ink::content {

void ShowSound::OnEnabled() { PlaySound(path.c_str()); }

}  // namespace ink::content
