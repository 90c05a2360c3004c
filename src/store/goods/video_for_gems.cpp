/*
 * Works from one saved count of watched videos, which both lights the marks and decides the
 * payout. Payout clears that count before redrawing, so the row goes dark.
 */
#include "store/goods/video_for_gems.h"

#include "data/enums.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "home/home_ui.h"

namespace ink {

int VideoForGems::Reward() { return static_cast<int>(GloBalModel::Value(Enums::GlobalNum::StimpackGemsReward)); }

void VideoForGems::ShowProgress(Node& row) {
  const int watched = GameData::VideoForDiamCount();
  for (int i = 0; i < row.ChildCount(); ++i) {
    Node& mark = row.Child(i);
    // With 3 videos watched, marks 0 to 2 light up; a mark without children is skipped.
    if (mark.ChildCount() > 0) mark.Child(0).SetActive(i < watched);
  }
}

bool VideoForGems::Payout(const Node& from, Node& row) {
  if (GameData::VideoForDiamCount() < kVideos) return false;
  GameData::SetVideoForDiamCount(0);
  GameData::AddDiam(Reward());
  if (HomeUI* home = HomeUI::Current()) home->ShowDiamAnim(from.Position(), kIcons);
  ShowProgress(row);
  return true;
}

}  // namespace ink
