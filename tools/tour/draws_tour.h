#pragma once

#include <string>

namespace ink {

/// Pictures of the card draw: the reveal of each rarity at its moments, the commander's, the prime crate's draws, the
/// ten-card pack and the item page, on a common and a tall screen.
void TourDraws(const std::string& folder, const char* language);

}  // namespace ink
