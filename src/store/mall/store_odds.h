#pragma once

#include <string>

namespace ink {

class CardPool;

/// The chances of each rarity in the store's card packs, as their pools weigh them, for the packs' tips.
class StoreOdds {
 public:
  enum class Pack { Free, Gem, Commander, Ten };

  /// The share of draws, 0 to 1, that give a card of the rarity.
  static double Share(Pack pack, int rarity);
  /// The share in per cent, with one decimal where it needs one: "62.5%", "5%".
  static std::string Text(Pack pack, int rarity);

 private:
  static double Share(const CardPool& pool, int rarity);
};

}  // namespace ink
