// The store page's card packs bought with gems: the gem card pack (free the first time, or by video when the gems
// fall short), the commander card pack and the ten-card pack.
#include <fmt/format.h>

#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/draws/get_card_panel.h"
#include "home/draws/mall_show_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "sdk/zo_names.h"
#include "store/mall/store_ui.h"
#include "store/tasks/task_model.h"

namespace ink {
namespace {

constexpr Color kShort{1, 0, 0, 1};
constexpr const char* kGemPackEvent = "store_diamond_pack";

// White means the price can be met, and a balance equal to the price is enough: 100 gems against a
// cost of 100 stay white, 99 turn it red. The handlers below refuse by the same comparison.
void ShowCost(Text& text, int cost) {
  text.text = fmt::format("{}", cost);
  text.color = GameData::Diam() >= cost ? kWhite : kShort;
}

void TrackShop(std::string_view key, int count) { ZOManager::Instance().TrackShop(key, fmt::format("{}", count)); }

}  // namespace

// Picks one of four looks for the gem card pack: free while none was bought, the price in white,
// the video button when gems fall short and a video is ready, or the price in red when none is.
void StoreUI::InitCardPackText() {
  const int bought = StoreData::NormalCardCount();
  const bool free = bought == 0;
  normalCardPackCostText->text =
      free ? LocalizationControl::Instance().GetString("general_free") : fmt::format("{}", normalCardPackCost);
  normalCardPackCostText->color = kWhite;
  bool byVideo = false;
  if (GameData::Diam() < normalCardPackCost && !free) {
    // Asked only when the pack is neither free nor affordable, so a player with enough gems is not
    // offered the video.
    byVideo = ZOManager::Instance().IsADReady(ZoVideoStr::upgrade_dj_mfzs);
    if (!byVideo) normalCardPackCostText->color = kShort;
  }
  // Exactly one of the two buttons is active, whichever way the choice fell.
  normalCardPackBtn->SetActive(!byVideo);
  normalCardFreeBtn->SetActive(byVideo);
  ShowCost(*heroCardPackCostText, heroCardPackCost);
  ShowCost(*maxCardPackCostText, maxCardPackCost);
}

void StoreUI::normalCardPackBtnClick() {
  // The store lesson held the page still up to this press.
  vlg->SetEnabled(true);
  scroll->SetEnabled(true);
  const int bought = StoreData::NormalCardCount();
  // With nothing bought yet, the whole block is skipped: the first pack takes no gems and sends no
  // event.
  if (bought > 0) {
    if (GameData::Diam() < normalCardPackCost) {
      GlobalGameTip::ShowDiamondNotEnoughTip();
      return;
    }
    GameData::AddDiam(-normalCardPackCost);
    PluginManager::Instance().CustomEvent(kGemPackEvent);
  }
  // Counts the free pack too, which is what ends the free offer: InitCardPackText looks for a
  // count of 0.
  StoreData::SetNormalCardCount(bought + 1);
  GetCardPanel::Open(Enums::GetCardType::GemPool, true);
  // Comes after the gems and the count have changed, so that the refresh reads the new values.
  InitCoinText();
  TaskModel::GetInstance().AddTaskCount(TaskType::BuyCardInStore, 1, true);
  TrackShop("advancedCard", StoreData::NormalCardCount());
}

void StoreUI::normalCardFreeBtnClick() {
  vlg->SetEnabled(true);
  scroll->SetEnabled(true);
  ZOManager::Instance().ShowRewardVideo(ZoVideoStr::upgrade_dj_mfzs,
                                        {this, [this](bool watched) {
                                           if (!watched) {
                                             GlobalGameTip::ShowNoAdsTip();
                                             return;
                                           }
                                           // The count is read when the video ends, not at the
                                           // press, so a pack bought in between is not lost. Packs
                                           // got by video and by gems share it.
                                           StoreData::SetNormalCardCount(StoreData::NormalCardCount() + 1);
                                           PluginManager::Instance().CustomEvent(kGemPackEvent);
                                           GetCardPanel::Open(Enums::GetCardType::GemPool, true);
                                           InitCoinText();
                                           TaskModel::GetInstance().AddTaskCount(TaskType::BuyCardInStore, 1, true);
                                           TrackShop("advancedCard", StoreData::NormalCardCount());
                                         }});
}

void StoreUI::heroCardPackBtnClick() {
  if (GameData::Diam() < heroCardPackCost) {
    GlobalGameTip::ShowDiamondNotEnoughTip();
    return;
  }
  // The test above has returned for a smaller balance, so this cannot take the gems below zero.
  GameData::AddDiam(-heroCardPackCost);
  StoreData::SetHeroBuyCount(StoreData::HeroBuyCount() + 1);
  GetCardPanel::Open(Enums::GetCardType::heroPool);
  InitCoinText();
  TaskModel::GetInstance().AddTaskCount(TaskType::BuyCardInStore, 1, true);
  PluginManager::Instance().CustomEvent("store_hero_pack");
  // Sent after the count was raised, so the first purchase reports 1.
  TrackShop("leaderCard", StoreData::HeroBuyCount());
}

void StoreUI::maxCardPackBtnClick() {
  constexpr int kCards = 10;
  if (GameData::Diam() < maxCardPackCost) {
    GlobalGameTip::ShowDiamondNotEnoughTip();
    return;
  }
  GameData::AddDiam(-maxCardPackCost);
  StoreData::SetMaxHeroBuyCount(StoreData::MaxHeroBuyCount() + 1);
  MallShowPanel::Open().InitData(MallShowPanel::kCardPage);
  InitCoinText();
  // One press advances the task by ten, as the pack holds ten cards, while the purchase count
  // above rises by one.
  TaskModel::GetInstance().AddTaskCount(TaskType::BuyCardInStore, kCards, true);
  PluginManager::Instance().CustomEvent("store_diamondx10_pack");
  TrackShop("lotteryCard", StoreData::MaxHeroBuyCount());
}

}  // namespace ink
