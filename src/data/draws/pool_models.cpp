/*
 * Draws cards and commanders from weighted pools. Draw picks rows by weight for the player's
 * current level, and the callers turn each row's CardId into a card or commander.
 */
#include "data/draws/pool_models.h"

#include "data/draws/weight_random.h"
#include "data/save/game_data.h"

namespace ink {

CardPool::CardPool(std::string_view path) : Table(path) {}

std::vector<const BoxVO*> CardPool::Draw(int count) const {
  const int level = GameData::CurrentLevel();
  // At level 4, a row that unlocks at 5 weighs 0, while one that unlocks at 4 keeps its weight.
  return DrawRows(*this, count, [level](const BoxVO& row) { return row.UnlockLevel <= level ? row.Weight : 0; });
}

std::vector<const CardVO*> CardPool::DrawCards(int count) const {
  std::vector<const CardVO*> cards;
  // An id in neither card table gives a null entry, so the list keeps its length.
  for (const BoxVO* row : Draw(count)) cards.push_back(CardModel::Instance().GetCardById(row->CardId));
  return cards;
}

const CommonderVO* CardPool::DrawCommander() const {
  return CommonderModel::Instance().GetCommonderById(Draw(1).front()->CardId);
}

int BuyBoxModel::GetLockLevelById(int cardId) const {
  const BoxVO* row = First(&BoxVO::CardId, cardId);
  return row != nullptr ? row->UnlockLevel : 0;
}

std::vector<const CardVO*> PoolGem10Model::GetPoolGem10VoByRandom() const {
  constexpr int kPlainCards = 9;
  // These fill indexes 0 to 8, which leaves the guaranteed card at 9.
  std::vector<const CardVO*> cards = DrawCards(kPlainCards);
  cards.push_back(guarantee.DrawCard());
  return cards;
}

}  // namespace ink
