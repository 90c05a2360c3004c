/*
 * Keeps one crate slot's count, timer and animation current on each physics step, and opens the
 * crate pop-up for its kind on a click.
 */
#include "store/offers/treasure_script.h"

#include <string>

#include "core/game_timer.h"
#include "core/localization/localization_control.h"
#include "data/save/game_data.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_clip.h"
#include "store/offers/box_open_pop.h"

namespace ink {

void TreasureScript::OnFirstFrame() {
  GetNode().Require<Button>().onClick.Connect(this, &TreasureScript::OpenPop);
  OnPhysicsStep();
}

void TreasureScript::OnPhysicsStep() {
  // The saved time is the moment of readiness, so zero or less means ready: 1060 at a clock of
  // 1000 leaves 60 seconds.
  curTime = GameData::GetTreasureTime(type) - GameTimer::From1970Timestamp();
  countText->text = std::to_string(GameData::GetTreasureCount(type));
  const bool ready = curTime <= 0;
  boxBG->SetActive(ready);
  // Acts only when readiness changes, so the animation is not switched again on every step.
  if (boxAnim->IsEnabled() != ready) {
    boxAnim->SetEnabled(ready);
    // A crate that stops being ready stands still again.
    if (!ready) boxAnim->Stop();
  }
  if (ready) {
    LocalizationControl::Instance().SetFontAndStr(*timeText, BoxOpenPop::kReadyKey);
  } else {
    timeText->text = GameTimer::FormatTime(curTime);
  }
}

void TreasureScript::OpenPop() { BoxOpenPop::Open(type); }

}  // namespace ink
