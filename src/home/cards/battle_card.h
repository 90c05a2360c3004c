#pragma once

#include "data/cards/commander_models.h"
#include "home/cards/card_view.h"

namespace ink {

/// One of the four troop slots of the deck: the card in it with its level and progress, or an empty frame. A tap on a
/// filled slot opens its card up close, from where it can be taken out.
class BattleCard : public CardView {
 public:
  static constexpr float kBob = 0.16F;

  BattleCard() : CardView(kBob) {}

  // Set by the template.
  Ref<Image> CardIcon;
  Ref<Image> colorCard;
  Ref<Image> levelImage;
  int index = 0;  ///< the deck slot, 0 to 3
  /// The step of the upgrade lesson at which it points at an upgradable card in the deck.
  static constexpr int kUpgradeStep = 1;

  int id = -1;

  void InitShow();
  void SelfClick();

  /// Also hands a drag that starts on the slot to the page's scroll view.
  void OnFirstFrame() override;

 protected:
  void Redraw() override { InitShow(); }
  void OnTap() override { SelfClick(); }
};

/// The deck's commander slot: the commander chosen, or an empty frame. A tap opens the commander up close.
class BattleHeroCard : public CardView {
 public:
  static constexpr float kBob = 0.16F;

  BattleHeroCard() : CardView(kBob) {}

  // Set by the template.
  Ref<Image> CardIcon;
  Ref<Image> colorCard;
  Ref<Image> levelImage;

  int id = -1;
  CommanderUpgradeVO commanderUpgradeVO;
  CommonderVO commonderVO;

  void InitShow();
  void SelfClick();

 protected:
  void Redraw() override { InitShow(); }
  void OnTap() override { SelfClick(); }
  bool StartingShowPower() const override;
};

}  // namespace ink
