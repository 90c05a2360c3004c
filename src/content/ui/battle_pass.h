#pragma once

namespace ink::content {

/// The battle-pass page, "UI/BattlePassPanel".
void RegisterBattlePass();

}  // namespace ink::content
