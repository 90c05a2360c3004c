#pragma once

#include <algorithm>

#include "core/math/saturate.h"
#include "data/save/saved_int.h"

namespace ink {

/// The saved state of the battle pass and the daily tasks. Only experience asks for a save.
class BattlePassData {
 public:
  static constexpr int kExpPerLevel = 100;
  static constexpr int kTopLevel = 30;
  static constexpr int kTaskSlots = 3;
  /// The finished tasks that earn the free gift.
  static constexpr int kFullTaskBox = 3;

  static int Exp() { return saved::Get("BattlePassExp", kExpPerLevel); }
  static void SetExp(int value);
  static void AddExp(int amount) { SetExp(SaturatedSum(Exp(), amount)); }
  static int Level() { return std::min(Exp() / kExpPerLevel, kTopLevel); }

  /// What battles have earned today.
  static int GetTodayExpGot() { return saved::Get("TodayExpGot"); }
  static void AddTodayExpGot(int value) { saved::Note("TodayExpGot", SaturatedSum(GetTodayExpGot(), value)); }
  static void ResetTodayExpGot() { saved::Note("TodayExpGot", 0); }

  static bool IfNormalItemGot(int row) { return saved::Get(saved::Key("BattlePassNormalItem", row)) == 1; }
  static void SetNormalItemGot(int row) { saved::Note(saved::Key("BattlePassNormalItem", row), 1); }
  static bool IfVideoItemGot(int row) { return saved::Get(saved::Key("BattlePassVideoItem", row)) == 1; }
  static void SetVideoItemGot(int row) { saved::Note(saved::Key("BattlePassVideoItem", row), 1); }

  /// 0 until tasks have been drawn.
  static int GetTaskID(int slot) { return saved::Get(saved::Key("ZOTASKID", slot)); }
  static void SetTaskID(int slot, int id) { saved::Note(saved::Key("ZOTASKID", slot), id); }
  static int GetTaskCondition(int id) { return saved::Get(saved::Key("ZOTASKCondition", id)); }
  static void SetTaskCondition(int id, int value) { saved::Note(saved::Key("ZOTASKCondition", id), value); }
  static int GetTaskProgress(int id) { return saved::Get(saved::Key("ZOTASKProgress", id)); }
  static void SetTaskProgress(int id, int value) { saved::Note(saved::Key("ZOTASKProgress", id), value); }
  static int GetTaskFinish(int id) { return saved::Get(saved::Key("ZOTASKFinish", id)); }
  static void SetTaskFinish(int id, int value) { saved::Note(saved::Key("ZOTASKFinish", id), value); }

  static int GetTaskBoxProgress() { return saved::Get("ZoTaskBox"); }
  static void AddTaskBoxProgress() { saved::Note("ZoTaskBox", std::min(GetTaskBoxProgress(), kFullTaskBox - 1) + 1); }
  static void ResetTaskBoxProgress() { saved::Note("ZoTaskBox", 0); }

  /// When new tasks may be drawn, as LocalTime writes it.
  static std::string GetRefreshTaskTime();
  static void SetRefreshTaskTime(std::string_view time);
};

}  // namespace ink
