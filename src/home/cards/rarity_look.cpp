/*
 * Maps a rarity number to its title's colour and text key, with 0 handled by the default branch.
 */
#include "home/cards/rarity_look.h"

namespace ink {

RarityLook RarityLook::Of(int rarity) {
  switch (rarity) {
    case 1:
      return {Color::Hex(0x1db1ff), "general_rarity_rare"};
    case 2:
      return {Color::Hex(0xb833e4), "general_rarity_epic"};
    case 3:
      return {Color::Hex(0xfdbe13), "general_rarity_legendary"};
    default:
      return {Color::Hex(0x50d500), "general_rarity_common"};
  }
}

}  // namespace ink
