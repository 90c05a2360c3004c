/*
 * Shows one squad with its price, sells it and later sets its units on the field. InitData binds a
 * squad to the card; a press or Take then only marks it as taken, and the troops appear when
 * CreatSoldier is called. The free pick is counted in the save and shared by all cards, so a press
 * asks the parent SupportPop to redraw every one.
 */
#include "battle_ui/support_card.h"

#include <string>

#include "battle/entity_factory.h"
#include "battle/field/soldiers_box.h"
#include "battle_ui/support_pop.h"
#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "platform/scene/rect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"

namespace ink {

constexpr Color kShort{1, 0, 0, 1};  ///< a price that the player cannot pay

void SupportCard::OnFirstFrame() {
  selfBtn->onClick.Connect(this, &SupportCard::OnBtnClick);
  isSupport = false;
}

void SupportCard::InitData(const ReinforcementVO& vo) {
  // Only the address is kept, so the squad's row must outlive the card.
  _reinforcementVO = &vo;
  Icon->sprite = atlas.Get(vo.IconName);
  countText->text = "X" + std::to_string(vo.Count);
  const LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(nameText.Get());
  nameText->text = texts.GetString(vo.CardName);
  UpdateButton();
}

void SupportCard::UpdateButton() {
  selfBtn->SetActive(!isSupport);
  mask->SetActive(isSupport);
  // A count other than 0 means that the free pick is used up and gems are due.
  if (GameData::SupportFreeCount() != 0) {
    freeTxt->text = std::to_string(kPrice);
    freeTxt->color = GameData::Diam() >= kPrice ? kWhite : kShort;
    freeText->GetRect().SetAnchoredPosition({kPricedX, freeText->GetRect().AnchoredPosition().y});
    videoIcon->SetActive(true);
  } else {
    const LocalizationControl& texts = LocalizationControl::Instance();
    texts.SetTextFont(freeTxt.Get());
    freeTxt->text = texts.GetString("general_free");
    freeTxt->color = kWhite;
    freeText->GetRect().SetAnchoredPosition({kFreeX, freeText->GetRect().AnchoredPosition().y});
    videoIcon->SetActive(false);
  }
  got->SetActive(isSupport);
  gotImg->SetActive(isSupport);
}

void SupportCard::OnBtnClick() {
  if (isSupport) return;
  if (GameData::SupportFreeCount() != 0) {
    // A balance of exactly 20 is enough.
    if (GameData::Diam() < kPrice) {
      GlobalGameTip::ShowDiamondNotEnoughTip();
      return;
    }
    GameData::AddDiam(-kPrice);
    PluginManager::Instance().Event_AdsPos("reinforcement");
  } else {
    GameData::SetSupportFreeCount(GameData::SupportFreeCount() + 1);
  }
  // Comes before UpdateUI, which counts the untaken cards and closes the pop-up when none is left.
  Take();
  if (SupportPop* pop = GetNode().GetInParents<SupportPop>()) pop->UpdateUI();
}

void SupportCard::Take() {
  isSupport = true;
  selfBtn->SetActive(false);
  mask->SetActive(true);
  got->SetActive(true);
  gotImg->SetActive(true);
}

void SupportCard::CreatSoldier(Vec3 point) const {
  if (!isSupport || _reinforcementVO == nullptr) return;
  Node& troops = SoldiersBox::Instance()->GetNode();
  for (int i = 0; i < _reinforcementVO->Count; ++i) {
    // Unit 6 goes to row 1, column 2, which puts it at (6, 3, 3) from the point; the block grows
    // from there towards positive x and z.
    const int row = i / kRowLength;
    const int column = i % kRowLength;
    const Vec3 offset(static_cast<float>(column) * kSpacing, kDropHeight, static_cast<float>(row) * kSpacing);
    EntityFactory::Instance().Create(*_reinforcementVO, point + offset, troops);
  }
}

}  // namespace ink
