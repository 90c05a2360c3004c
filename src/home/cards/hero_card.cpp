/*
 * Reads a commander's rows into one state, draws the grid card from it and opens the pop-up with
 * it. Redraw runs InitData before UpdateUI, since the drawing uses only the count, level and state
 * stored there. A tap hands the same stored state to OpenCommanderPopup.
 */
#include "home/cards/hero_card.h"

#include "battle_ui/main_canvas.h"
#include "data/save/game_data.h"
#include "home/cards/card_rules.h"
#include "home/cards/pop_panel.h"
#include "home/guide/guide_data.h"
#include "home/hero_popup.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {

CommanderCardState ReadCommanderCard(int id) {
  CommanderCardState state;
  state.commander = CommonderModel::Instance().GetCommonderById(id);
  // An unknown id returns the defaults: no commander, power 0 and a cost of -1. UpdateUI and
  // OpenCommanderPopup both test for the null commander.
  if (state.commander == nullptr) return state;
  const int level = GameData::GetCardLevel(id);
  const CommanderUpgradeVO* row = CardRules::CommanderRow(level);
  if (row != nullptr) state.upgrade = *row;
  state.copyCost = CardRules::CommanderCopyCost(*state.commander, row);
  // The avatar row is looked up by the upgrade row's own level, so that power and upgrade agree;
  // the saved level serves only when there is no row.
  const int shown = row != nullptr ? row->Level : level;
  if (const CommanderAvatarUpgradeVO* avatar =
          CommanderAvatarUpgradeModel::Instance().GetCommanderAvatarUpgradeByIdLevel(id, shown)) {
    state.power = avatar->Power;
  }
  return state;
}

void OpenCommanderPopup(const CommanderCardState& state, bool locked) {
  if (state.commander == nullptr) return;
  const MainCanvas& canvas = *MainCanvas::Instance();
  Node& root = canvas.GetNode();
  // The stage's layer comes to the top, over the collection that opened it, with the backdrop right under it.
  canvas.modelUI->SetSiblingIndex(static_cast<int>(root.Children().size()) - 1);
  Node& backdrop = Make("UI/HeroPopupBG", &root);
  // Taking the layer's index pushes the layer up by one: if it stood at 5, the backdrop gets 5 and
  // the layer 6.
  backdrop.SetSiblingIndex(canvas.modelUI->SiblingIndex());
  auto& pop = Make<HeroPopup>("UI/HeroPopup", canvas.modelUI.Get());
  pop.InitUI(state.upgrade, *state.commander, locked, &backdrop);
}

void HeroCard::InitData() {
  count = GameData::GetCardCount(ID);
  level = GameData::GetCardLevel(ID);
  state = ReadCommanderCard(ID);
  commonderUpgradeVO = state.upgrade;
}

void HeroCard::UpdateUI() {
  if (state.commander != nullptr) {
    Icon->sprite = atlas.Get(state.commander->IconName);
    ShowRarity(*ColorBG, *ColorImg, state.commander->CardRarity);
  }
  ShowLevelAndPower(level, state.power);
  const bool owned = level != 0;
  ShowOwnership(owned, ColorImg->GetNode());
  if (owned) {
    GatherInFront();
    ShowProgress(count, state.copyCost);
  } else {
    ShowLockWords(ID);
  }
  newRed->SetActive(owned && GameData::GetShowCardcount(ID) == 0);
  if (owned && GuideData::GuideHero() == kLessonStep) {
    // The step advances before the focus is requested, so a later redraw, of this or another owned
    // commander, does not start the lesson again.
    GuideData::SetGuideHero(kLessonStep + 1);
    FocusLesson(false, true);
  }
}

void HeroCard::Redraw() {
  InitData();
  UpdateUI();
}

bool HeroCard::StartingShowPower() const { return PopPanel::IsShowPower(); }

void HeroCard::OnBtnClick() { OpenCommanderPopup(state, GameData::GetCardLevel(ID) <= 0); }

}  // namespace ink
