/*
 * Loads the global table into a map from enum key to row and answers lookups by key. LoadJson
 * turns each row's EventId into a key by its position in kNames, and Value and Int later read that
 * row's Configs. Names and enum are tied by position alone, so the two lists must change together.
 * An unknown name is logged and skipped during loading, while asking for the value of a key
 * without a row fails.
 */
#include "data/global_model.h"

#include <array>

#include "core/math/saturate.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"

namespace ink {
namespace {

constexpr std::string_view kPath = "Doc/Global";

/// In the order of Enums::GlobalNum.
constexpr auto kNames = std::to_array<std::string_view>({"AdReduceTime",
                                                         "NormalBoxOpenTime",
                                                         "PrimeBoxOpenTime",
                                                         "MaxLevel",
                                                         "MaxCorrectionLevel",
                                                         "AdCoinPerDay",
                                                         "AdCoinCD",
                                                         "AdCoinMultiply",
                                                         "AdGachaPerDay",
                                                         "AdGachaCD",
                                                         "IdleRewardCoins",
                                                         "IdleRewardGems",
                                                         "IdleRewardMaxTime",
                                                         "BonusPerInk",
                                                         "Event1FreeTimes",
                                                         "Event1Coins",
                                                         "Event1Gems",
                                                         "Event1WaveSpace",
                                                         "Event1Commander",
                                                         "Event1InkSubsidy",
                                                         "Event1Recovery",
                                                         "Event1Scene",
                                                         "ReinforcementGems",
                                                         "IdleRewardRemindTime",
                                                         "SpinStartPrice",
                                                         "SpinIncreasedPrice",
                                                         "CoinPackLevel",
                                                         "CoinPackMulti1",
                                                         "CoinPackMulti2",
                                                         "CoinPackMulti3",
                                                         "CommanderRespawnTime",
                                                         "AdGems",
                                                         "AdGemsTimePerDay",
                                                         "AdGemsCD",
                                                         "ExtraInk",
                                                         "StimpackTimePerAd",
                                                         "StimpackMaxTime",
                                                         "StimpackInk",
                                                         "StimpackGemsReward",
                                                         "StimpackGemsCost",
                                                         "IronCurtainRadius",
                                                         "IronCurtainDuration",
                                                         "End"});
// This checks the number of names, not their order. A new key needs its name at the same position,
// before End. Two swapped names would still compile, and each key would then get the other's row.
static_assert(kNames.size() == static_cast<std::size_t>(Enums::GlobalNum::End) + 1);

}  // namespace

float GloBalModel::Value(Enums::GlobalNum type) {
  const GlobalVO* row = Instance().GetGlobalVoByType(type);
  // GetGlobalVoByType has already logged the miss, but without the key; this message adds its
  // name. The lookup works for End too, because End has an entry in kNames.
  if (row == nullptr) Fail("{}.json: no row for {}", kPath, kNames.at(static_cast<std::size_t>(type)));
  return row->Configs;
}

// Goes through Value, so a missing row fails here as well.
int GloBalModel::Int(Enums::GlobalNum type) { return SaturatedInt(Value(type)); }

// The index of the name is the enum's number: "MaxLevel" stands at index 3 and so becomes
// GlobalNum::MaxLevel. An unknown name gives End, which callers must treat as no key.
Enums::GlobalNum GloBalModel::GetGlobalType(std::string_view name) {
  const auto* found = std::find(kNames.begin(), kNames.end(), name);
  if (found != kNames.end()) return static_cast<Enums::GlobalNum>(found - kNames.begin());
  Log::Error(fmt::format("错误的str {}", name));
  return Enums::GlobalNum::End;
}

// The pointer leads to the map's own entry, not to a copy. It is null for a key without a row, so
// a caller has to check it as Value does.
const GlobalVO* GloBalModel::GetGlobalVoByType(Enums::GlobalNum type) const {
  const auto found = _dic.find(type);
  if (found != _dic.end()) return &found->second;
  Log::Error("错误的type");
  return nullptr;
}

void GloBalModel::LoadJson() {
  for (const Json& json : detail::TableRows(kPath)) {
    GlobalVO row;
    row.Read(json);
    const Enums::GlobalNum key = GetGlobalType(row.EventId);
    // GetGlobalType has logged the unknown name by now, and the remaining rows are still loaded.
    if (key == Enums::GlobalNum::End) continue;
    // When the key is already there, emplace keeps the first row and returns false, which is how a
    // duplicate is noticed. Assigning through the index operator would let the later row replace
    // it silently.
    if (!_dic.emplace(key, row).second) json["EventId"].Reject(fmt::format("{} is set twice", row.EventId));
  }
}

}  // namespace ink
