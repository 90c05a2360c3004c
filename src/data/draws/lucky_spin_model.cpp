/*
 * Sorts the wheel's prizes into groups and tells whether a free spin is due. The due time is
 * cached in the single instance; a negative value means that it must first be read from the store.
 */
#include "data/draws/lucky_spin_model.h"

#include "core/game_timer.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/storage/key_value_store.h"

namespace ink {

bool LuckySpinModel::CheckLuckySpinRed() {
  if (Instance().ModelFreeSpinTime < 0) UpgradeRedPointTime();
  return GameTimer::From1970Timestamp() >= Instance().ModelFreeSpinTime;
}

void LuckySpinModel::UpgradeRedPointTime() {
  // Without a stored time the default is now, so a spin is due at once.
  Instance().ModelFreeSpinTime = KeyValueStore::Instance().GetInt("FreeLuckySpinTime", GameTimer::From1970Timestamp());
}

LuckySpinModel::LuckySpinModel() : Table("Doc/LuckySpin") {
  for (const LuckySpinVo& prize : Rows()) _dic[prize.Group].push_back(&prize);
  if (!_dic.contains(1)) Fail("{}.json: there is no group 1", Path());
}

LuckySpinModel::Prizes LuckySpinModel::GetLuckySpinList(int day) const {
  const int groups = static_cast<int>(_dic.size());
  const int key = day > groups ? day % groups + 1 : std::max(day, 1);
  // A gap in the group numbers ends in the fallback to group 1, which the constructor has made
  // sure of.
  if (_dic.contains(key)) return _dic.at(key);
  Log::Error(fmt::format("错误的day {} 返回默认", key));
  return _dic.at(1);
}

}  // namespace ink
