#pragma once

#include "data/cards/card_upgrade_models.h"
#include "home/cards/card_view.h"

namespace ink {

/// A base card on the collection's base tab (the headquarters, a fixed defence or the ink card), fixed there by its
/// template with its picture. It shows a dot until its pop-up has been closed once while owned.
class HQCard : public GridCardView {
 public:
  static constexpr float kBob = 0.16F;

  HQCard() : GridCardView(kBob) {}

  // Set by the template.
  Ref<Image> ColorBG;
  Ref<Image> Color;
  int CardId = 0;

  BaseCardUpgradeVO baseCardUpgradeVO;
  int rar = 0;

  void InitData();
  void UpdateUI();
  void OnBtnClick();

 protected:
  void Redraw() override;
  void OnTap() override { OnBtnClick(); }
  bool StartingShowPower() const override;
};

}  // namespace ink
