// The pools from which every random card is drawn.
#pragma once

#include "core/singleton.h"
#include "data/cards/card_model.h"
#include "data/cards/commander_models.h"

namespace ink {

/// A card's place in a pool.
struct BoxVO {
  int Id = 0;
  int CardId = 0;
  std::string CardName;
  int Weight = 0;
  int UnlockLevel = 0;  ///< drawn only from this level on

  INK_COLUMNS(Id, CardId, CardName, Weight, UnlockLevel)
};

/// A pool. Draws leave out the rows that the player has not reached, unless that is all of them.
class CardPool : public Table<BoxVO> {
 public:
  explicit CardPool(std::string_view path);

  std::vector<const CardVO*> DrawCards(int count) const;
  const CardVO* DrawCard() const { return DrawCards(1).front(); }
  const CommonderVO* DrawCommander() const;

 private:
  std::vector<const BoxVO*> Draw(int count) const;
};

/// The home screen's card pack, bought with coins.
class BuyBoxModel : public Singleton<BuyBoxModel>, public CardPool {
 public:
  BuyBoxModel() : CardPool("Doc/BoxBuy") {}
  const CardVO* GetBuyBoxVoByRandom() const { return DrawCard(); }
  /// The level from which the pack holds the card; 0 if it never does.
  int GetLockLevelById(int cardId) const;
};

/// The normal crate.
class NormalBoxModel : public Singleton<NormalBoxModel>, public CardPool {
 public:
  NormalBoxModel() : CardPool("Doc/BoxNormal") {}
  const CardVO* GetNormalBoxVoByRandom() const { return DrawCard(); }
};

/// The prime crate.
class PrimeBoxModel : public Singleton<PrimeBoxModel>, public CardPool {
 public:
  PrimeBoxModel() : CardPool("Doc/BoxPrime") {}
  const CardVO* GetPrimeBoxVoByRandom() const { return DrawCard(); }
};

/// The store's free draw.
class PoolADModel : public Singleton<PoolADModel>, public CardPool {
 public:
  PoolADModel() : CardPool("Doc/PoolAD") {}
  const CardVO* GetPoolADVoByRandom() const { return DrawCard(); }
};

/// The beginner pack.
class PoolBeginnerModel : public Singleton<PoolBeginnerModel>, public CardPool {
 public:
  PoolBeginnerModel() : CardPool("Doc/PoolBeginner") {}
  const CardVO* GetPoolBeginnerVoByRandom() const { return DrawCard(); }
};

/// The store's card pack, bought with gems.
class PoolGemModel : public Singleton<PoolGemModel>, public CardPool {
 public:
  PoolGemModel() : CardPool("Doc/PoolGem") {}
  const CardVO* GetPoolGemVoByRandom() const { return DrawCard(); }
};

/// The store's commander draw.
class PoolGemCommanderModel : public Singleton<PoolGemCommanderModel>, public CardPool {
 public:
  PoolGemCommanderModel() : CardPool("Doc/PoolGemCommander") {}
  const CommonderVO* GetPoolGemCommanderVoByRandom() const { return DrawCommander(); }
};

/// The commander pack.
class PoolCommanderPackModel : public Singleton<PoolCommanderPackModel>, public CardPool {
 public:
  PoolCommanderPackModel() : CardPool("Doc/PoolCommanderPack") {}
  const CommonderVO* GetPoolCommanderPackVoByRandom() const { return DrawCommander(); }
};

/// The store's ten-card draw, whose last card comes from a better pool.
class PoolGem10Model : public Singleton<PoolGem10Model>, public CardPool {
 public:
  PoolGem10Model() : CardPool("Doc/PoolGem10"), guarantee("Doc/PoolGem10Guarantee") {}
  std::vector<const CardVO*> GetPoolGem10VoByRandom() const;
  const CardPool& Guarantee() const { return guarantee; }

 private:
  CardPool guarantee;
};

}  // namespace ink
