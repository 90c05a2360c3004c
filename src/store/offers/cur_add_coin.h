#pragma once

#include "store/offers/offer_pop.h"

namespace ink {

class Button;
class Text;

/// The coin pop-up behind the top bar's coin balance: the store's middle coin pack for gems and its large one for
/// two videos, each paying twice the first time.
class CurAddCoin : public OfferPop {
 public:
  static constexpr const char* kPath = "UI/CurAddCoin";

  // Set by the template.
  Ref<Button> closeBtn;
  Ref<Button> diamBtn;
  Ref<Button> freeBtn;
  Ref<Text> NorCoinText;
  Ref<Text> MaxCoinText;
  Ref<Text> freeCostText;
  Ref<Text> diamCostText;
  Ref<Node> freeCoinBox;  ///< the large pack, shown while its video is ready
  Ref<Node> extraNormalCoin;
  Ref<Node> extraMaxCoin;
  int normalCoinCount = 0;
  int maxCoinCount = 0;
  int normalCoinCost = 0;  ///< gems

  void DiamClick();
  void FreeClick();
  void InitUI();

  CurAddCoin() : OfferPop(true) {}
  void OnFirstFrame() override;

 private:
  bool videoPending = false;
};

}  // namespace ink
