#pragma once

#include "platform/base/color.h"

namespace ink {

/// How a card's rarity, 0 to 3, is told on screen: the colour and the text key of its title. A value outside that
/// range reads as common.
struct RarityLook {
  Color color;
  const char* key;

  static RarityLook Of(int rarity);
};

}  // namespace ink
