/*
 * Holds the accessors that report to the SDK or keep text.
 */
#include "store/pass/battle_pass_data.h"

#include "platform/storage/key_value_store.h"
#include "sdk/zo_manager.h"

namespace ink {

void BattlePassData::SetExp(int value) {
  // The level is derived from the saved experience, so it must be read before the write: 190 to
  // 240 reports level 2, 210 to 240 reports nothing.
  const int levelBefore = Level();
  saved::Set("BattlePassExp", value);
  ZOManager* sdk = ZOManager::Find();
  if (sdk != nullptr && Level() != levelBefore) sdk->TrackBattlePass("passLevel", std::to_string(Level()));
}

std::string BattlePassData::GetRefreshTaskTime() { return KeyValueStore::Instance().GetString("RefreshTaskTime"); }

void BattlePassData::SetRefreshTaskTime(std::string_view time) {
  KeyValueStore::Instance().SetString("RefreshTaskTime", time);
}

}  // namespace ink
