#pragma once

#include "data/cards/card_upgrade_models.h"
#include "home/cards/card_view.h"

namespace ink {

/// A troop card in the collection's grid: its picture, its level or power and its progress once owned; its lock and
/// the level that opens it before. A tap opens the card up close, or says from which level a locked card is found.
class TroopCard : public GridCardView {
 public:
  static constexpr float kBob = 0.2F;

  TroopCard() : GridCardView(kBob) {}

  // Set by the template.
  Ref<Image> Icon;
  Ref<Image> ColorBG;
  Ref<Image> ColorImg;
  /// Set by the grid that makes the view.
  int ID = 0;

  TroopCardUpgradeVO troopCardUpgradeVO;

  /// The steps of the upgrade and the equip lessons at which they point at a card of the grid.
  static constexpr int kUpgradeStep = 1;
  static constexpr int kEquipStep = 2;

  void InitData();
  void UpdateUI();
  void OnBtnClick();

 protected:
  void Redraw() override;
  void OnTap() override { OnBtnClick(); }
  bool StartingShowPower() const override;

 private:
  void ShowLessons();
};

}  // namespace ink
