// The store page's free packs: a card and a sum of gems for a video, a few a day, with a wait between two.
#include <fmt/format.h>

#include "core/game_timer.h"
#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/enums.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/draws/get_card_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "sdk/zo_names.h"
#include "store/mall/store_ui.h"
#include "store/tasks/task_model.h"

namespace ink {
namespace {

constexpr const char* kFreePackPosition = "store_ad_pack";

/// What the page shows of a free pack: the button while one is due, else its countdown or "sold out".
struct FreePackView {
  // The view holds references to the page's own widgets and is built for a single call, so it must
  // not be kept.
  Button& button;
  Node& timeBox;
  Node& red;
  Text& time;
};

void ShowFreePack(const FreePackView& view, int left, int dueAt, int now) {
  // Tested before the wait, so a pack with none left shows as sold out even while its countdown
  // would still run. The message takes the countdown's place in the same box.
  if (left <= 0) {
    view.button.SetActive(false);
    view.timeBox.SetActive(true);
    view.red.SetActive(false);
    view.time.text = LocalizationControl::Instance().GetString("ui_store_freecardpack_soldout");
    return;
  }
  // With dueAt at 1000 and now at 940, 60 remain and the countdown shows; at 1000 exactly the pack
  // is due.
  const bool due = dueAt - now <= 0;
  view.button.SetActive(due);
  view.timeBox.SetActive(!due);
  view.red.SetActive(due);
  // Written only while the box is visible; when the pack is due, the old text stays hidden.
  if (!due) view.time.text = GameTimer::FormatTime2(dueAt - now);
}

// The translated text serves as the format string and is known only at run time, hence
// fmt::runtime. A translation that asks for more than the two values given here makes fmt throw.
std::string Times(int left, Enums::GlobalNum perDay) {
  return fmt::format(fmt::runtime(LocalizationControl::Instance().GetString("ui_store_freecardpack_freetimes")), left,
                     GloBalModel::Value(perDay));
}

}  // namespace

void StoreUI::InitFreePackText() {
  const LocalizationControl& texts = LocalizationControl::Instance();
  for (const Ref<Text>& text :
       {freeCardPackCountText, freeCardPackTimeText, freeDiamPackCountText, freeDiamPackTimeText}) {
    texts.SetTextFont(text.Get());
  }
  // The saved count is what is left today, not what was used: it falls by one with each pack
  // taken.
  freeCardPackCountText->text = Times(StoreData::FreeCardCount(), Enums::GlobalNum::AdGachaPerDay);
  freeDiamPackCountText->text = Times(StoreData::FreeDiamCount(), Enums::GlobalNum::AdGemsTimePerDay);
  freeDiamCountText->text = fmt::format("X{}", GloBalModel::Value(Enums::GlobalNum::AdGems));
}

void StoreUI::UpdateFreePacks() {
  // One reading of the clock serves both packs, so their countdowns agree. Nothing here runs on by
  // itself; the text moves only when this method is called again.
  const int now = GameTimer::From1970Timestamp();
  ShowFreePack({*freeCardPackBtn, *freeCardPackTimeBtn, *freeCardRed, *freeCardPackTimeText},
               StoreData::FreeCardCount(), StoreData::FreeCardTime(), now);
  ShowFreePack({*freeDiamPackBtn, *freeDiamPackTimeBtn, *freeDiamRed, *freeDiamPackTimeText},
               StoreData::FreeDiamCount(), StoreData::FreeDiamTime(), now);
}

void StoreUI::freeCardPackBtnClick() {
  // The same conditions under which ShowFreePack hides the button, asked again in case the page
  // has not caught up.
  if (StoreData::FreeCardCount() <= 0 || StoreData::FreeCardTime() - GameTimer::From1970Timestamp() > 0) return;
  PluginManager::Instance().ShowRewardsAd(
      ZoVideoStr::gift_mfzs, {this, [this](bool watched) {
                                if (!watched) {
                                  GlobalGameTip::ShowNoAdsTip();
                                  return;
                                }
                                // Two presses before the first answer are paid once.
                                const int now = GameTimer::From1970Timestamp();
                                // The first answer moves the due time to now plus the wait. If it
                                // is paid at 1000 with a wait of 300, the due time is 1300, and a
                                // second answer at 1005 stops here.
                                if (StoreData::FreeCardCount() <= 0 || StoreData::FreeCardTime() > now) return;
                                PluginManager::Instance().Event_AdsPos(kFreePackPosition);
                                StoreData::SetFreeCardCount(StoreData::FreeCardCount() - 1);
                                // Unlike the daily count, this total rises, and it is the number
                                // reported to tracking below.
                                StoreData::SetFreeCardAllCount(StoreData::FreeCardAllCount() + 1);
                                // The wait starts when the video ends, not when the button was
                                // pressed, so a long video does not use it up.
                                StoreData::SetFreeCardTime(now + GloBalModel::Int(Enums::GlobalNum::AdGachaCD));
                                GetCardPanel::Open(Enums::GetCardType::ADPool, true);
                                InitText();
                                TaskModel::GetInstance().AddTaskCount(TaskType::GetFreeInStore, 1, true);
                                ZOManager::Instance().TrackShop("freeCard",
                                                                fmt::format("{}", StoreData::FreeCardAllCount()));
                              }});
}

void StoreUI::freeDiamPackBtnClick() {
  // The gem pack has its own count and due time, so taking a card neither delays it nor uses it
  // up.
  if (StoreData::FreeDiamCount() <= 0 || StoreData::FreeDiamTime() - GameTimer::From1970Timestamp() > 0) return;
  PluginManager::Instance().ShowRewardsAd(
      "", {this, [this](bool watched) {
             if (!watched) {
               GlobalGameTip::ShowNoAdsTip();
               return;
             }
             const int now = GameTimer::From1970Timestamp();
             // Repeats the press's test, because the count and the time may have changed while the
             // video played.
             if (StoreData::FreeDiamCount() <= 0 || StoreData::FreeDiamTime() > now) return;
             PluginManager::Instance().Event_AdsPos(kFreePackPosition);
             StoreData::SetFreeDiamCount(StoreData::FreeDiamCount() - 1);
             StoreData::SetFreeDiamTime(now + GloBalModel::Int(Enums::GlobalNum::AdGemsCD));
             // Pays the same global value that InitFreePackText prints on the label.
             GameData::AddDiam(GloBalModel::Int(Enums::GlobalNum::AdGems));
             // The page's own balance shows the gems at once.
             InitCoinText();
             // Both free packs advance the same task, one step for each pack taken.
             TaskModel::GetInstance().AddTaskCount(TaskType::GetFreeInStore, 1, true);
           }});
}

}  // namespace ink
