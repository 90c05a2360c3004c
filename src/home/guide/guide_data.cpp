#include "home/guide/guide_data.h"

namespace ink {
namespace {

/// Moves a lesson from the steps taken inside a pop-up to the step where it goes on from the home screen.
void Resume(int (*get)(), void (*set)(int), int from, int to, int resumeAt) {
  const int step = get();
  if (step >= from && step <= to) set(resumeAt);
}

}  // namespace

void GuideData::ResumeAfterRestart() {
  // The card lesson: 1 the draw's reveal, 3 the card's pop-up, before its equip; 2 points at the card in the
  // collection. 4 and 5 come after the equip, with the collection open; 6 waits for the next fight.
  Resume(GuideMall, SetGuideMall, 1, 1, 2);
  Resume(GuideMall, SetGuideMall, 3, 3, 2);
  Resume(GuideMall, SetGuideMall, 4, 5, 6);
  // The upgrade lesson: 2 in the card's pop-up, before the upgrade; 3 to 5 after it, until the collection closes.
  Resume(GuideUpgrade, SetGuideUpgrade, 2, 2, 1);
  Resume(GuideUpgrade, SetGuideUpgrade, 3, 5, 6);
  // The commander lesson: 2 and 3 in the collection and the commander's pop-up, before the equip; 4 and 5 after it.
  Resume(GuideHero, SetGuideHero, 2, 3, 1);
  Resume(GuideHero, SetGuideHero, 4, 5, 6);
}

}  // namespace ink
