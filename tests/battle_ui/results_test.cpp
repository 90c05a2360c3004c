/*
 * Sets the state a finished level leaves behind and parks a lucky slider on a chosen multiplier,
 * so that payouts can be predicted.
 */
#include "battle_ui/results_test.h"

#include "data/save/game_data.h"
#include "platform/scene/rect.h"

namespace ink {

void ResultTest::EndedLevel(int level, float fightCoins, VideoMode videos) {
  GameData::SetCurrentLevel(level);
  GameData::SetTotalLevel(level);
  FightManager& fight = FightManager::Instance();
  fight.isFightEvent = false;
  fight.isFightBouns = false;
  fight.CoinValue = fightCoins;
  Videos(videos);
}

void ResultTest::StopArrowOn(LuckySlider& slider, float times) {
  // Stopped first, since a moving arrow would leave the segment it is put on.
  slider.ArrowStop();
  for (const SliderItem& item : slider.items) {
    if (item.rewardTimes != times) continue;
    slider.arrow->GetRect().SetAnchoredPosition({item.rect->GetRect().AnchoredPosition().x, 0});
    return;
  }
  FAIL() << "no segment gives x" << times;
}

}  // namespace ink
