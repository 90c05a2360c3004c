/*
 * Passes the game's requests for adverts, analytics and configuration to the publisher, and keeps
 * the little state that goes with them. OnWake registers the first instance and hides the slots;
 * OnFrame then watches for the back key. ShowSlot keeps a node's visibility and the publisher's
 * advert in step. Limiters for the cross-promotion slot are kept in a list, and an empty list is
 * announced by a signal rather than acted on here. TrackGameStart must run before TrackGameEnd,
 * which measures from the time it stored.
 */
#include "sdk/zo_manager.h"

#include <fmt/core.h>

#include "core/localization/localization_control.h"
#include "core/math/saturate.h"
#include "core/widgets/block_loading.h"
#include "core/widgets/ui_float_text.h"
#include "data/cards/card_model.h"
#include "data/save/game_data.h"
#include "platform/base/log.h"
#include "platform/host/device.h"
#include "platform/host/input.h"
#include "platform/publisher/publisher.h"
#include "platform/scene/time.h"
#include "sdk/zo_channel.h"
#include "sdk/zo_push_item_limit.h"
#include "store/pass/battle_pass_manager.h"

namespace ink {

ZOManager& ZOManager::Instance() { return *PerRun<Ref<ZOManager>>(); }

ZOManager* ZOManager::Find() { return PerRun<Ref<ZOManager>>().Get(); }

void ZOManager::OnWake() {
  if (Find() == nullptr) PerRun<Ref<ZOManager>>() = this;
  GetNode().Persist();
  for (const Ref<Node>& each : {pushItem, load_msg, quitObj, vivoFkObj, Banner}) each->SetActive(false);
  Log::Info("GA>>>初始化");
  Publisher::Instance().SendEvent(ZoEvent::app_loading_show, {});
  Log::Info("GA>>>初始化结束");
}

void ZOManager::OnFrame() {
  if (!Input::BackReleased()) return;
  if (Publisher::Instance().HasExitDialog()) {
    Publisher::Instance().OpenExitDialog();
  } else {
    ShowQuit();
  }
}

bool ZOManager::IsADReady(std::string_view placement) {
  // A review build claims readiness without asking the publisher, and sends no ad_video_ready
  // event.
  if (ZOChannel::Instance().isPingCe) return true;
  if (!Publisher::Instance().IsAdReady(placement)) return false;
  Track(ZoEvent::ad_video_ready, "ad_pos", placement);
  return true;
}

void ZOManager::ShowRewardVideo(std::string_view placement, Callback<bool> callback) {
  Log::Info("展示激励广告位置");
  const auto onResult = [callback = std::move(callback)](bool watched) {
    // The video is counted before the caller hears of it, so a screen refreshed from the callback
    // reads the new total.
    if (watched) CountWatchedVideo();
    callback(watched);
  };
  Publisher::Instance().OpenVideo(placement, {this, onResult});
  BlockLoading::Hide();
}

void ZOManager::CountWatchedVideo() {
  GameData::SetVideoForDiamCount(SaturatedSum(GameData::VideoForDiamCount(), 1));
  BattlePassManager::Instance().AddTaskProgress(TaskID::watchVideo, 1);
}

void ZOManager::ShowAD(std::string_view placement) { Publisher::Instance().OpenInterstitial(placement); }

void ZOManager::ShowNativeAd() { ShowSlot(*load_msg, ZoVideoStr::load_msg, true); }

void ZOManager::HideNativeAd() { ShowSlot(*load_msg, ZoVideoStr::load_msg, false); }

void ZOManager::ShowPushItem(bool show) {
  // In a review build a request to show becomes a request to hide, so this call never opens the
  // slot there.
  ShowSlot(*pushItem, ZoVideoStr::mini_video, show && !ZOChannel::Instance().isPingCe);
}

void ZOManager::ShowSlot(Node& slot, std::string_view placement, bool show) {
  slot.SetActive(show);
  if (show) {
    Publisher::Instance().OpenSlot(placement, slot);
  } else {
    Publisher::Instance().CloseAd(placement);
  }
}

void ZOManager::AddPushLimit(ZoPushItemLimit& limit) { pushLimitArr.emplace_back(limit); }

void ZOManager::LessAndCheckPush(ZoPushItemLimit& limit) {
  // Null references go out with the departing limiter, so they cannot block the slot for good; a
  // limiter listed twice is removed by one call.
  std::erase_if(pushLimitArr, [&limit](const auto& each) { return !each || each == &limit; });
  CheckCanShowPush();
}

bool ZOManager::CheckCanShowPush() {
  if (!pushLimitArr.empty()) return false;
  ZoGameEvent::Instance().checkPush.Emit();
  return true;
}

void ZOManager::SetCloseBanner(bool on) {
  // Stopping the old loop first means that switching on twice leaves a single loop running.
  if (cor) cor->Stop();
  if (on) cor = Start(KeepBannerClosed());
}

Routine ZOManager::KeepBannerClosed() {
  while (true) {
    // The wait comes first, so the banner is first closed a second after switching on, not at
    // once.
    co_await Seconds{1};
    Publisher::Instance().CloseAd(ZoVideoStr::banner);
  }
}

void ZOManager::ShowQuit() {
  // Another press of the back key would otherwise repeat the steps below while the dialog is open.
  if (showQuitGame) return;
  ShowPushItem(false);
  ShowNativeAd();
  showQuitGame = true;
  Time::SetScale(0);
  quitObj->SetActive(true);
}

void ZOManager::CloseQuit() {
  quitObj->SetActive(false);
  showQuitGame = false;
  HideNativeAd();
  Time::SetScale(1);
}

void ZOManager::QuitGame() {
  Time::SetScale(1);
  Device::Instance().Quit();
}

void ZOManager::TrackGameStart(int level) {
  gameTime = static_cast<int>(Time::Now());
  const std::string levelText = std::to_string(level);
  Log::Error("游戏开始>>" + levelText);
  Publisher::Attributes attributes{{"level", levelText}, {"start", "1"}};
  for (int slot = 0; slot < GameData::kDeckSlots; ++slot) {
    const CardVO* card = CardModel::Instance().GetCardById(GameData::GetBattleCard(slot));
    // Slots are numbered from 0 but reported from 1, so slot 0 fills card1 and cardLevel1. A slot
    // whose id has no card sends "0" for both.
    attributes.emplace_back(fmt::format("card{}", slot + 1),
                            card != nullptr ? LocalizationControl::Instance().GetString(card->CardName) : "0");
    attributes.emplace_back(fmt::format("cardLevel{}", slot + 1),
                            std::to_string(card != nullptr ? GameData::GetCardLevel(card->CardId) : 0));
  }
  Publisher::Instance().SendEvent(ZoEvent::self_Start, attributes);
  Publisher::Instance().LevelStarted(levelText);
}

void ZOManager::TrackGameEnd(bool success, int level) {
  constexpr int kLongestReported = 300;
  // A start at 12.7 was stored as 12, so an end at 80.5 gives 68 seconds; a level of 500 seconds
  // is reported as 300.
  const int seconds = std::min(static_cast<int>(Time::Now() - gameTime), kLongestReported);
  const std::string levelText = std::to_string(level);
  Publisher& publisher = Publisher::Instance();
  // The result is "0" for a win and "1" for a loss, the reverse of a boolean.
  publisher.SendEvent(ZoEvent::self_InGame,
                      {{"level", levelText}, {"time", std::to_string(seconds)}, {"result", success ? "0" : "1"}});
  if (success) {
    publisher.LevelFinished(levelText, "");
  } else {
    publisher.LevelFailed(levelText, "");
  }
}

void ZOManager::Track(std::string_view event, std::string_view key, std::string_view value) {
  Publisher::Instance().SendEvent(event, {{std::string(key), std::string(value)}});
}

void ZOManager::GetServerConfig() {
  constexpr int kVersion = 1;
  // Once an answer has been received no more requests go out; after a failed one the next call
  // asks again.
  if (!isGameParamInfoGot) Publisher::Instance().RequestConfiguration(kVersion, {this, &ZOManager::OnServerConfig});
}

void ZOManager::OnServerConfig(bool received) {
  const std::string difficulty = Publisher::Instance().ConfigurationValue("nd");
  Log::Info(fmt::format("GetGameParamInfo,result: {},nd:{}", received ? "True" : "False", difficulty));
  if (received) isGameParamInfoGot = true;
}

void ZOManager::ShowWeb(std::string_view address) {
  // The match is case-sensitive and at the start of the text, so an empty address or one without a
  // scheme ends in the warning.
  if (address.starts_with("http://") || address.starts_with("https://")) {
    Device::Instance().openAddress(std::string(address));
  } else {
    Log::Warning(fmt::format("not a web address: {}", address));
  }
}

void ZOManager::ShowFloatText(std::string text, Sprite icon) { floatText->ShowFloatTxt(std::move(text), icon); }

void ZOManager::OpenPrivacyPolicy() { Publisher::Instance().OpenPage(Publisher::Page::PrivacyPolicy); }

void ZOManager::OpenUserAgree() { Publisher::Instance().OpenPage(Publisher::Page::UserAgreement); }

void ZOManager::OpenMoreGame() { Publisher::Instance().OpenPage(Publisher::Page::MoreGames); }

}  // namespace ink
