#pragma once

#include <string_view>

#include "battle/skills/strikes.h"

namespace ink::content {

/// How a falling strike looks: its bomb and the height it falls from, its aim, its blast and the sound of the blast.
struct StrikeLook {
  std::string_view bomb;   ///< a model
  std::string_view trail;  ///< particles behind the bomb
  float bombScale = 1;
  float dropHeight = 0;         ///< world units
  float aimScale = 1;           ///< of the 4-wide crosshair and the marker
  std::string_view blast;       ///< particles
  std::string_view blastSound;  ///< played as the blast shows
};

/// Gives a strike's root the bomb, the aim and the blast that its rules switch on and off; returns the blast.
Node& BuildStrike(Node& root, Strike& strike, const StrikeLook& look);

}  // namespace ink::content
