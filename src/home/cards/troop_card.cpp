/*
 * Draws a troop card from its saved count and level and its upgrade row, starts lessons that need
 * a card to point at, and answers taps. InitData must run before UpdateUI, which draws from the
 * stored fields. The lessons come last, because they depend on the isCanUpLevel that ShowProgress
 * has just set.
 */
#include "home/cards/troop_card.h"

#include <fmt/format.h>

#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/cards/card_model.h"
#include "data/save/game_data.h"
#include "home/cards/card_popup.h"
#include "home/cards/card_rules.h"
#include "home/cards/pop_panel.h"
#include "home/guide/guide_data.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {

void TroopCard::InitData() {
  count = GameData::GetCardCount(ID);
  level = GameData::GetCardLevel(ID);
  if (const TroopCardUpgradeVO* row = TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(ID, level)) {
    // If no row is found, the one from the previous redraw stays, or the default one on the first.
    troopCardUpgradeVO = *row;
  }
  // The lookup lowers a level saved beyond the table to its last row.
  level = GameData::GetCardLevel(ID);
}

void TroopCard::UpdateUI() {
  if (const CardVO* card = CardModel::Instance().GetCardById(ID)) {
    Icon->sprite = atlas.Get(card->IconName);
    ShowRarity(*ColorBG, *ColorImg, card->CardRarity);
  }
  ShowLevelAndPower(level, troopCardUpgradeVO.Power);
  const bool owned = level != 0;
  ShowOwnership(owned, ColorImg->GetNode());
  if (owned) {
    GatherInFront();
    ShowProgress(count, troopCardUpgradeVO.CardLevelupRequires);
  } else {
    ShowLockWords(ID);
  }
  newRed->SetActive(false);
  if (owned) ShowLessons();
}

void TroopCard::ShowLessons() {
  bool inDeck = false;
  for (int slot = 0; slot < GameData::kDeckSlots; ++slot) inDeck = inDeck || GameData::GetBattleCard(slot) == ID;
  // Picks an upgradable card outside the deck. Advancing the step at once means that the first
  // view to qualify takes the lesson and those redrawn after it do not.
  if (isCanUpLevel && !inDeck && GuideData::GuideUpgrade() == kUpgradeStep) {
    GuideData::SetGuideUpgrade(kUpgradeStep + 1);
    FocusLesson(true, true);
  }
  // Any owned card will do here, in the deck or not.
  if (GuideData::GuideMall() == kEquipStep) {
    GuideData::SetGuideMall(kEquipStep + 1);
    FocusLesson(true, true);
  }
}

void TroopCard::Redraw() {
  InitData();
  UpdateUI();
}

bool TroopCard::StartingShowPower() const { return PopPanel::IsShowPower(); }

void TroopCard::OnBtnClick() {
  const bool owned = GameData::GetCardLevel(ID) != 0;
  // Ownership is tested first, so an owned card opens its pop-up whatever its lock level.
  if (!owned && CardRules::IsLockedByLevel(ID)) {
    PopPanel::ShowLockedTip(CardRules::LockLevel(ID) - 1);
    return;
  }
  Popup::Open().InitUI(troopCardUpgradeVO, !owned);
}

}  // namespace ink
