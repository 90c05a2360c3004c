/*
 * Draws the deck's troop and commander slots from the save and opens their cards on a tap. Each
 * InitShow reads the slot's card id anew, then its table rows and saved level and copies, and
 * falls back to an empty frame when the id leads to no card. Both also read the id again on a tap,
 * so the pop-up follows the save and not the last drawing.
 */
#include "home/cards/battle_card.h"

#include "data/cards/card_model.h"
#include "data/cards/card_upgrade_models.h"
#include "data/save/game_data.h"
#include "home/cards/card_boxes.h"
#include "home/cards/card_popup.h"
#include "home/cards/hero_card.h"
#include "home/cards/pop_panel.h"
#include "home/guide/guide_data.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

constexpr const char* kEmptyPicture = "Texture/NullIcon";
constexpr const char* kEmptyBackground = "Texture/kaK";

}  // namespace

void BattleCard::OnFirstFrame() {
  // A slot adds its own drag item, since the grids give one only to the views they make; GetOrAdd
  // keeps one that is already there.
  GetNode().GetOrAdd<FightCardBoxItem>();
  CardView::OnFirstFrame();
}

void BattleCard::InitShow() {
  id = GameData::GetBattleCard(index);
  const CardVO* card = id == -1 ? nullptr : CardModel::Instance().GetCardById(id);
  if (card == nullptr) {
    Frame->SetActive(false);
    levelImage->SetActive(false);
    CardIcon->sprite = Sprite::Load(kEmptyPicture);
    colorCard->sprite = Sprite::Load(kEmptyBackground);
    // The slot may have shown an upgradable card before, so the flag is cleared along with the
    // picture.
    isCanUpLevel = false;
    return;
  }
  count = GameData::GetCardCount(id);
  level = GameData::GetCardLevel(id);
  const TroopCardUpgradeVO* row = TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(id, level);
  level = GameData::GetCardLevel(id);
  Frame->SetActive(true);
  levelImage->SetActive(true);
  CardIcon->sprite = atlas.Get(card->IconName);
  ShowRarity(*colorCard, *levelImage, card->CardRarity);
  ShowLevelAndPower(level, row != nullptr ? row->Power : 0);
  // Without a row for this level the cost is -1, the mark of a last level.
  ShowProgress(count, row != nullptr ? row->CardLevelupRequires : -1);
  // The step goes from 1 to 2 here, so only the first upgradable slot to draw takes the lesson,
  // and 2 is the step the troop pop-up waits for.
  if (isCanUpLevel && GuideData::GuideUpgrade() == kUpgradeStep) {
    GuideData::SetGuideUpgrade(kUpgradeStep + 1);
    FocusLesson(false, false);
  }
}

void BattleCard::SelfClick() {
  id = GameData::GetBattleCard(index);
  if (id == -1) return;
  const int cardLevel = GameData::GetCardLevel(id);
  if (const TroopCardUpgradeVO* row = TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(id, cardLevel)) {
    Popup::Open().InitUI(*row, false);
  }
}

void BattleHeroCard::InitShow() {
  id = GameData::HeroBattleCard();
  const CommanderCardState state = ReadCommanderCard(id);
  if (state.commander == nullptr) {
    Frame->SetActive(false);
    levelImage->SetActive(false);
    // Like an empty troop slot, it shows the "+" that invites the player to fill it.
    CardIcon->SetActive(true);
    CardIcon->sprite = Sprite::Load(kEmptyPicture);
    colorCard->sprite = Sprite::Load(kEmptyBackground);
    isCanUpLevel = false;
    return;
  }
  // Copied only after the null test above, since state.commander is dereferenced here.
  commonderVO = *state.commander;
  commanderUpgradeVO = state.upgrade;
  count = GameData::GetCardCount(id);
  level = GameData::GetCardLevel(id);
  Frame->SetActive(true);
  levelImage->SetActive(true);
  CardIcon->SetActive(true);
  CardIcon->sprite = atlas.Get(commonderVO.IconName);
  ShowRarity(*colorCard, *levelImage, commonderVO.CardRarity);
  ShowLevelAndPower(level, state.power);
  ShowProgress(count, state.copyCost);
}

bool BattleHeroCard::StartingShowPower() const { return PopPanel::IsShowPower(); }

void BattleHeroCard::SelfClick() {
  id = GameData::HeroBattleCard();
  if (id == -1) return;
  OpenCommanderPopup(ReadCommanderCard(id), false);
}

}  // namespace ink
