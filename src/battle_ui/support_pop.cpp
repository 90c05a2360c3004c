/*
 * Runs the offer of reinforcements, with the fight paused until it closes. The first frame deals
 * random squads to the cards; after that each purchase comes back through UpdateUI, which counts
 * what is left. A sold-out offer, a watched video and the close button all lead to CloseClick, the
 * one place that lands the taken squads and lets the fight begin.
 */
#include "battle_ui/support_pop.h"

#include <string>

#include "battle/fight_manager.h"
#include "battle_ui/support_card.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "platform/publisher/publisher.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/zo_manager.h"
#include "sdk/zo_names.h"

namespace ink {

SupportCard& SupportPop::Card(int index) const { return cardBox->Child(index).Require<SupportCard>(); }

void SupportPop::OnFirstFrame() {
  UIPopAnim::Show(*mask, *container, nullptr, {}, UIPopAnim::kDarkMaskAlpha);
  if (block) block->SetActive(false);
  FightManager::Instance().isPau = true;
  closeBtn->onClick.Connect(this, &SupportPop::CloseClick);
  buyAllBtn->onClick.Connect(this, &SupportPop::BuyAllClick);
  reinforcements = ReinforcementModel::Instance().GetReinforcementVoByRandom();
  // The shorter of the two, squads or cards, sets the limit, so neither index runs past its end.
  const int offers = std::min(static_cast<int>(reinforcements.size()), cardBox->ChildCount());
  for (int i = 0; i < offers; ++i) Card(i).InitData(*reinforcements[static_cast<std::size_t>(i)]);
  UpdateUI();
  buyAllBtn->SetActive(ZOManager::Instance().IsADReady(kVideo));
}

void SupportPop::OnEnabled() { ZOManager::Instance().ShowNativeAd(); }

void SupportPop::OnDisabled() {
  ZOManager::Instance().HideNativeAd();
  Publisher::Instance().CloseAd(ZoVideoStr::banner);
}

void SupportPop::UpdateUI() {
  diamText->text = std::to_string(GameData::Diam());
  cardCount = 0;
  for (int i = 0; i < cardBox->ChildCount(); ++i) {
    SupportCard& card = Card(i);
    if (!card.isSupport) ++cardCount;
    card.UpdateButton();
  }
  if (cardCount == 0) CloseClick();
}

void SupportPop::BuyAllClick() {
  if (closed) return;
  ZOManager::Instance().ShowRewardVideo(kVideo, {this, &SupportPop::OnVideo});
}

void SupportPop::OnVideo(bool watched) {
  // The offer may have closed while the video ran, and cards taken then would land nothing.
  if (closed) return;
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  // Cards already bought are simply marked again, at no cost.
  for (int i = 0; i < cardBox->ChildCount(); ++i) Card(i).Take();
  CloseClick();
}

void SupportPop::CloseClick() {
  // Closing can be asked for more than once, and a second run would land every taken squad again.
  if (std::exchange(closed, true)) return;
  if (const Node* anchors = Scene::Instance().Find("Reinforcements")) {
    const int landed = std::min(cardBox->ChildCount(), anchors->ChildCount());
    // Card i lands at anchor i, and an untaken card places nothing.
    for (int i = 0; i < landed; ++i) Card(i).CreatSoldier(anchors->Child(i).Position());
  }
  FightManager::Instance().isPau = false;
  FightManager::Instance().isFightStart = true;
  GetNode().Destroy();
}

}  // namespace ink
