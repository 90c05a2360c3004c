/*
 * Draws a base card from its upgrade row and rarity, and decides what a tap on it opens. InitData
 * fills the fields that UpdateUI draws and that OnBtnClick passes on. Unlike the troop and
 * commander cards, it keeps its place in the layout when owned.
 */
#include "home/cards/hq_card.h"

#include "data/cards/card_model.h"
#include "data/save/game_data.h"
#include "home/cards/card_popup.h"
#include "home/cards/card_rules.h"
#include "home/cards/pop_panel.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {

void HQCard::InitData() {
  count = GameData::GetCardCount(CardId);
  level = GameData::GetCardLevel(CardId);
  if (const BaseCardUpgradeVO* row = BaseCardUpgradeModel::Instance().GetBaseCardUpgradeByIdLevel(CardId, level)) {
    baseCardUpgradeVO = *row;
  }
  level = GameData::GetCardLevel(CardId);
  if (const CardVO* card = CardModel::Instance().GetCardById(CardId)) rar = card->CardRarity;
}

void HQCard::UpdateUI() {
  ShowRarity(*ColorBG, *Color, rar);
  ShowLevelAndPower(level, baseCardUpgradeVO.Power);
  const bool owned = level != 0;
  ShowOwnership(owned, Color->GetNode());
  if (owned) {
    ShowProgress(count, baseCardUpgradeVO.CardLevelupRequires);
  } else {
    ShowLockWords(CardId);
  }
  newRed->SetActive(owned && GameData::GetShowCardcount(CardId) == 0);
}

void HQCard::Redraw() {
  InitData();
  UpdateUI();
}

bool HQCard::StartingShowPower() const { return PopPanel::IsShowPower(); }

void HQCard::OnBtnClick() {
  const bool owned = GameData::GetCardLevel(CardId) != 0;
  // Only a card that is both unowned and below its lock level gets the tip; with a lock level of 8
  // the tip names 7. One that is merely not found yet still opens the pop-up, as not owned.
  if (owned || !CardRules::IsLockedByLevel(CardId)) {
    Popup::Open().InitUI(baseCardUpgradeVO, !owned);
    return;
  }
  PopPanel::ShowLockedTip(CardRules::LockLevel(CardId) - 1);
}

}  // namespace ink
