#pragma once

#include "data/save/saved_int.h"

namespace ink {

/// The saved step of each lesson of the tutorial, from 0 until it is done.
class GuideData {
 public:
  static constexpr int kDone = -1;

  INK_SAVED_INT(GuideCount, 0)    ///< the first battle
  INK_SAVED_INT(GuideBorn, 0)     ///< the first enemies come from a fixed place
  INK_SAVED_INT(GuideMall, 0)     ///< drawing and equipping a card
  INK_SAVED_INT(GuideUpgrade, 0)  ///< upgrading a card
  INK_SAVED_INT(GuideStore, 0)    ///< the store
  INK_SAVED_INT(GuideHero, 0)     ///< the first commander
  INK_SAVED_INT(GuideEvent, 0)    ///< the event
  INK_SAVED_INT(GuidePass, 0)     ///< the battle pass

  /// After a restart: a lesson whose step lay inside a pop-up, which the restart has closed, goes back to the step
  /// that leads into the pop-up again, or on to the step after it when what the pop-up taught is already done.
  static void ResumeAfterRestart();

  /// Ends the lessons up to the commander's, in the order above; the event and the battle pass are still to come.
  static void GuideOver() {
    for (const auto set : {SetGuideCount, SetGuideBorn, SetGuideMall, SetGuideUpgrade, SetGuideStore, SetGuideHero})
      set(kDone);
  }
};

}  // namespace ink
