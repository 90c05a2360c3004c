/*
 * Shows one supply crate with its remaining wait and opens it when the wait is over, for gems, or
 * after a video. Refresh derives the wait, the gem price and the visible buttons from the saved
 * open time; it runs on each physics step and again at the start of the two opening clicks. A
 * watched video clears the saved time and then goes through the ordinary opening click. The paths
 * meet in OpenCrate, which gives the rewards, starts the next wait and closes the pop-up.
 */
#include "store/offers/box_open_pop.h"

#include <string>

#include "battle_ui/main_canvas.h"
#include "core/game_timer.h"
#include "core/widgets/global_game_tip.h"
#include "data/enums.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "home/draws/get_card_panel.h"
#include "home/home_ui.h"
#include "platform/base/random.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"

namespace ink {
namespace {

constexpr int kPrime = 2;

/// The gems in a crate: from the first up to but not including the second.
struct GemRange {
  int min;
  int end;
};
// The second number is left out: 1 to 5 gems here, 5 to 10 for the prime crate.
constexpr GemRange kNormalGems{1, 6};
constexpr GemRange kPrimeGems{5, 11};

/// A crate's kind is also its open time's row of the global table: 1 the normal crate's, 2 the prime one's.
int OpenSeconds(int type) { return GloBalModel::Int(static_cast<Enums::GlobalNum>(type)); }

// A type other than 1 and 2 gives no gems.
int CrateGems(int type) {
  if (type == 1) return Random::Shared().Int(kNormalGems.min, kNormalGems.end);
  if (type == kPrime) return Random::Shared().Int(kPrimeGems.min, kPrimeGems.end);
  return 0;
}

}  // namespace

// Needs a live MainCanvas to hang from. The type is set here because the first frame already
// chooses the picture and reads the open time by it.
BoxOpenPop& BoxOpenPop::Open(int type) {
  auto& pop = Make<BoxOpenPop>(kPath, &MainCanvas::Instance()->GetNode());
  pop.type = type;
  return pop;
}

void BoxOpenPop::OnFirstFrame() {
  PlayOpening();
  CloseBtn->onClick.Connect(this, &BoxOpenPop::CloseClick);
  OpenBtn->onClick.Connect(this, &BoxOpenPop::OpenClick);
  DiamOpenBtn->onClick.Connect(this, &BoxOpenPop::DiamOpenClick);
  SpeedBtn->onClick.Connect(this, &BoxOpenPop::SpeedClick);
  const bool prime = type == kPrime;
  tipsIcon->SetActive(prime);
  Icon->sprite = atlas.Get(prime ? "supply crateP" : "supply crate");
  // Asked once, so the video button does not appear later if a video becomes ready while the
  // pop-up is open.
  adReady = ZOManager::Instance().IsADReady(kVideo);
  SpeedBtn->GetNode().SetActive(adReady);
  Refresh();
}

void BoxOpenPop::OnPhysicsStep() { Refresh(); }

void BoxOpenPop::Refresh() {
  // The saved value is the moment the crate may open, in seconds since 1970, so the wait also runs
  // down while the game is closed. Zero or less means ready.
  curTime = GameData::GetTreasureTime(type) - GameTimer::From1970Timestamp();
  const bool ready = curTime <= 0;
  timeIcon->SetActive(!ready);
  timeText->GetNode().SetActive(!ready);
  DiamOpenBtn->GetNode().SetActive(!ready);
  SpeedBtn->GetNode().SetActive(!ready && adReady);
  OpenBtn->GetNode().SetActive(ready);
  if (ready) return;
  timeText->text = GameTimer::FormatTime(curTime);
  // Follows the time left, so the price falls as the wait runs down.
  DiamCost = curTime / kSecondsPerGem;
  DiamOpenText->text = std::to_string(DiamCost);
}

void BoxOpenPop::CloseClick() { Close(); }

void BoxOpenPop::OpenClick() {
  // Works from the clock at the click, not from the last step's value.
  Refresh();
  if (GameData::GetTreasureCount(type) <= 0 || curTime > 0) return;
  OpenCrate();
}

void BoxOpenPop::DiamOpenClick() {
  Refresh();
  // Gems buy off the wait for a crate that is there; with none waiting they buy nothing.
  if (GameData::GetTreasureCount(type) <= 0) return;
  if (GameData::Diam() < DiamCost) {
    GlobalGameTip::ShowDiamondNotEnoughTip();
    return;
  }
  GameData::AddDiam(-DiamCost);
  // Goes past OpenClick, whose check would refuse because the wait is still running.
  OpenCrate();
}

void BoxOpenPop::SpeedClick() {
  // One video at a time, and none once the crate is open.
  if (videoPending || opened) return;
  videoPending = true;
  PluginManager::Instance().ShowRewardsAd(
      kVideo,
      {this, [this](bool watched) {
         // Cleared on both outcomes, so that a video not watched to the end can be tried again.
         videoPending = false;
         if (!watched) {
           GlobalGameTip::ShowNoAdsTip();
           return;
         }
         // The saved time has to change, not just curTime: OpenClick calls Refresh, which computes
         // curTime anew and would bring the wait back.
         GameData::SetTreasureTime(type, 0);
         curTime = 0;
         OpenClick();
         PluginManager::Instance().Event_AdsPos(type == kPrime ? "reducetime_primechest" : "reducetime_normalchest");
       }});
}

void BoxOpenPop::OpenCrate() {
  // The rewards below are given once per pop-up, whichever path gets here first.
  if (opened) return;
  opened = true;
  PluginManager::Instance().CustomEvent(type == kPrime ? "primechestOpen" : "normalchestOpen");
  const int gems = CrateGems(type);
  GameData::AddDiam(gems);
  HomeUI* home = HomeUI::Current();
  // Only the animation needs the home screen; the gems have already been added.
  if (home != nullptr) home->ShowDiamAnim(OpenBtn->GetNode().Position(), gems);
  GameData::SetTreasureCount(type, -1);
  GetCardPanel::Open(type == kPrime ? Enums::GetCardType::MaxTreasure : Enums::GetCardType::NormalTreasure);
  if (home != nullptr) home->ShowTreasure();
  // The next wait counts from this opening: at 1000 with 3600 seconds to wait, 4600 is saved, and
  // at 1600 Refresh finds 3000 left.
  GameData::SetTreasureTime(type, GameTimer::From1970Timestamp() + OpenSeconds(type));
  Close();
}

}  // namespace ink
