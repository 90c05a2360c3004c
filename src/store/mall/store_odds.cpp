/*
 * Adds up the weights in a card pool and takes the part that falls to one rarity, then rounds it
 * into the short percentage a tip shows.
 */
#include "store/mall/store_odds.h"

#include <fmt/format.h>

#include <cmath>

#include "data/cards/card_model.h"
#include "data/cards/commander_models.h"
#include "data/draws/pool_models.h"

namespace ink {
namespace {

// An id in neither table gives -1, so its row still counts in a pool's total but in no rarity's
// part, and the shares then add up to less than 1.
int RarityOf(int id) {
  if (const CardVO* card = CardModel::Instance().GetCardById(id)) return card->CardRarity;
  if (const CommonderVO* commander = CommonderModel::Instance().GetCommonderById(id)) return commander->CardRarity;
  return -1;
}

}  // namespace

double StoreOdds::Share(const CardPool& pool, int rarity) {
  double all = 0;
  double ofRarity = 0;
  for (const BoxVO& row : pool.Rows()) {
    all += row.Weight;
    if (RarityOf(row.CardId) == rarity) ofRarity += row.Weight;
  }
  // An empty pool gives 0 here instead of a division by zero.
  return all > 0 ? ofRarity / all : 0;
}

double StoreOdds::Share(Pack pack, int rarity) {
  switch (pack) {
    case Pack::Free:
      return Share(PoolADModel::Instance(), rarity);
    case Pack::Gem:
      return Share(PoolGemModel::Instance(), rarity);
    case Pack::Commander:
      return Share(PoolGemCommanderModel::Instance(), rarity);
    case Pack::Ten: {
      // Nine cards from the pack's pool and one from its better one.
      constexpr double kFromPool = 9;
      constexpr double kCards = 10;
      const PoolGem10Model& ten = PoolGem10Model::Instance();
      // With shares of 0.05 and 0.5 this is (9 * 0.05 + 0.5) / 10 = 0.095.
      return (kFromPool * Share(ten, rarity) + Share(ten.Guarantee(), rarity)) / kCards;
    }
  }
  return 0;
}

std::string StoreOdds::Text(Pack pack, int rarity) {
  constexpr double kPercent = 100;
  // Rounds to tenths of a per cent: 0.0625 becomes 62.5, then 63, then 6.3.
  const double share = std::round(Share(pack, rarity) * kPercent * 10) / 10;
  if (share == std::floor(share)) return fmt::format("{}%", static_cast<int>(share));
  return fmt::format("{:.1f}%", share);
}

}  // namespace ink
