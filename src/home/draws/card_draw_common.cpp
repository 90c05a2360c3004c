/*
 * Saves drawn cards one at a time, so a new card drawn twice ends at level 1 with one more spare
 * copy.
 */
#include "home/draws/card_draw_common.h"

#include "battle/field/defence_boxes.h"
#include "data/save/game_data.h"
#include "home/home_ui.h"

namespace ink {

void SaveDrawnCard(int id) {
  if (GameData::GetCardLevel(id) == 0) {
    GameData::SetCardLevel(id, 1, true);
  } else {
    GameData::SetCardCount(id, GameData::GetCardCount(id) + 1);
  }
}

void RefreshCardViews() {
  if (HomeUI* home = HomeUI::Current()) home->ShowRed();
  InitDefences();
}

}  // namespace ink
