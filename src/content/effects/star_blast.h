#pragma once

namespace ink::content {

/// The bursts "vxf/starblast_0" to "_3" that crown a card's reveal, each richer with the card's rarity: a glow and
/// sparks for a common card, turning rays from rare on, a ring from epic on, and for a legendary card a flash, a
/// second ring and falling gold stars as well.
void RegisterStarBlasts();

}  // namespace ink::content
