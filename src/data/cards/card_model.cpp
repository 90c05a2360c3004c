/*
 * Finds cards in two tables, the base cards before the troop cards, and picks random troop cards
 * of one rarity. Each pick reads the last index saved for that rarity, draws another and saves it
 * for the next pick.
 */
#include "data/cards/card_model.h"

#include "data/save/store_data.h"
#include "platform/base/failure.h"
#include "platform/base/random.h"

namespace ink {

int CardModel::GetNewCardIndex(int last, int max) {
  constexpr int kMostDraws = 5;
  int index = last;
  // With last 2, draws of 2, 2 and 0 give 0. Five draws of 2 give 2, so a bucket with a single
  // card still ends the loop.
  for (int draw = 0; draw < kMostDraws && index == last; ++draw) index = Random::Shared().Int(0, max);
  return index;
}

CardModel::CardModel() : _BaseCard("Doc/BaseCard"), _TroopCard("Doc/TroopCard") {}

const CardVO* CardModel::GetCardById(int id) const {
  const CardVO* base = _BaseCard.First(&CardVO::CardId, id);
  return base != nullptr ? base : _TroopCard.First(&CardVO::CardId, id);
}

std::vector<const CardVO*> CardModel::GetCardListTroop() const {
  return Table<CardVO>::Sorted(_TroopCard.All(), &CardVO::Order);
}

std::vector<int> CardModel::GetCardId() const {
  std::vector<int> ids;
  for (const auto* table : {&_BaseCard, &_TroopCard}) {
    for (const CardVO& card : table->Rows()) ids.push_back(card.CardId);
  }
  return ids;
}

const CardVO* CardModel::GetRandomCard(int rarity) const {
  const auto bucket = _TroopCard.Where([rarity](const CardVO& card) { return card.CardRarity == rarity; });
  // The index is drawn below the bucket's size, so an empty one must stop here.
  if (bucket.empty()) Fail("{}.json: no card has rarity {}", _TroopCard.Path(), rarity);
  const int index = GetNewCardIndex(StoreData::LastRarityIndex(rarity), static_cast<int>(bucket.size()));
  StoreData::SetLastRarityIndex(rarity, index);
  return bucket[index];
}

}  // namespace ink
