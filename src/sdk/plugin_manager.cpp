/*
 * Answers the game's requests for time, rewarded videos, purchases and level events, mostly by
 * passing them to other services. The clock pairs one reading of the device with the real time of
 * that moment and counts on from there. Counters and purchase flags live in the key-value store
 * and are saved as they change.
 */
#include "sdk/plugin_manager.h"

#include <fmt/core.h>

#include <limits>

#include "core/math/saturate.h"
#include "data/cards/card_model.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "platform/base/log.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/scene/time.h"
#include "platform/storage/key_value_store.h"
#include "sdk/zo_manager.h"
#include "store/tasks/task_model.h"

namespace ink {
namespace {

// Clamps to the range of an int: -5 becomes 0, and anything above 2147483647 becomes 2147483647.
int Saturated(std::int64_t seconds) {
  return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void PluginManager::OnWake() {
  if (Keep()) InitWorldTime();
}

int PluginManager::UnixTimeFrom1970() const {
  // A reading of 1000 taken at real time 5.0 gives 1007 at 12.7, as the fraction is dropped. The
  // sum is made in 64 bits, so it cannot overflow before it is clamped.
  return Saturated(_unixTimeFrom1970 + static_cast<std::int64_t>(Time::Real() - _realtimeSinceStartup));
}

void PluginManager::InitWorldTime() {
  const LocalTime now = Device::Instance().localTime();
  // Must be taken together with the device's seconds, since UnixTimeFrom1970 measures from this
  // pair.
  _realtimeSinceStartup = Time::Real();
  _unixTimeFrom1970 = Saturated(now.seconds);
  todayDateString = now.DateString();
  Log::Info(fmt::format("本地时间:{}  {}", todayDateString, _unixTimeFrom1970));
}

void PluginManager::UpdateWorldTime(const Callback<bool>& callback) {
  // Only the first call reads the device again; later ones keep that reading, and the date string
  // with it.
  if (!timeIsOK) InitWorldTime();
  timeIsOK = true;
  callback(true);
}

void PluginManager::PerformanceOptimize() {
  constexpr int kLowTierMemoryMb = 4607;
  const Device& device = Device::Instance();
  // The marker keeps a phone's gallery out of the game's folder.
  const std::string marker = device.dataFolder + "/.nomedia";
  // With no data folder the path would point at the root, so nothing is written. An existing
  // marker is left alone.
  if (!device.dataFolder.empty() && !Device::FileExists(marker)) Device::WriteFile(marker, "");
  // 4607 MB still counts as low and 4608 as high. A low device loses anti-aliasing; a high one
  // keeps its setting.
  isHighDevice = device.memoryMb > kLowTierMemoryMb;
  if (!isHighDevice) Screen::Instance().antiAliasing = false;
}

void PluginManager::ShowRewardsAd(std::string_view placement, Callback<bool> callback) {
  ZOManager::Instance().ShowRewardVideo(placement, std::move(callback));
}

void PluginManager::RestorePurchases(Callback<bool> callback) { Start(AnswerNextFrame(std::move(callback))); }

// The callback is taken by value because the routine outlives the call that started it.
Routine PluginManager::AnswerNextFrame(Callback<bool> callback) {
  co_await NextFrame{};
  callback(true);
}

bool PluginManager::IsPurchaseCached(std::string_view id) const {
  // A cached purchase is a file in the data folder named after the product; without a folder the
  // answer is no.
  const std::string& folder = Device::Instance().dataFolder;
  return !folder.empty() && Device::FileExists(fmt::format("{}/{}", folder, id));
}

void PluginManager::PurchasedUltimatePack(bool isRestore) {
  constexpr int kRestoredDoubleCoins = 25;
  constexpr int kRestoredNukes = 20;
  SetCount("noads", 1);
  KeyValueStore::Instance().Save();
  // The cards are granted once. Any later call, restore or not, ends here with only the no-ads
  // flag set again.
  if (Count("IAP_PURCHASE_CARDS") != 0) return;
  if (isRestore) {
    StoreData::SetDoubleCoinCount(SaturatedSum(StoreData::DoubleCoinCount(), kRestoredDoubleCoins));
    StoreData::SetNukeCount(SaturatedSum(StoreData::NukeCount(), kRestoredNukes));
  }
  for (const int id : CardModel::Instance().GetCardId()) GameData::GrantCard(id);
  // Set after the grants, so a run cut short before this point grants the cards again at the next
  // call instead of losing them.
  SetCount("IAP_PURCHASE_CARDS", 1);
  KeyValueStore::Instance().Save();
}

void PluginManager::Event_LevelStarted(int level) { ZOManager::Instance().TrackGameStart(level); }

void PluginManager::Event_LevelComplete(int level, int /*score*/) { ZOManager::Instance().TrackGameEnd(true, level); }

void PluginManager::Event_LevelFailed(int level, int /*score*/) { ZOManager::Instance().TrackGameEnd(false, level); }

void PluginManager::Event_AdsPos(std::string_view position) {
  // A video watched to refresh the missions does not count toward the tasks for watching videos.
  if (position != "refresh_mission") TaskModel::GetInstance().AddTaskCount(TaskType::WatchAds, 1, true);
}

void PluginManager::OnIDFA(std::string_view text) {
  std::exchange(idfaCallback, {})(text == "Null" ? std::nullopt : AdvertisingId(text));
}

int PluginManager::Count(std::string_view key) { return KeyValueStore::Instance().GetInt(key); }

// A counter reaches the disk in the frame that moves it, as a watched video or a purchase must not be lost.
void PluginManager::SetCount(std::string_view key, int value) {
  KeyValueStore::Instance().SetInt(key, value);
  KeyValueStore::Instance().Save();
}

}  // namespace ink
