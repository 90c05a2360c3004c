/*
 * Sells tries at the challenge event from a limited stock that refills by the clock. The first
 * frame locks or opens the fight button by level, refills the stock if its time has come, and
 * fills in the texts. After that each frame updates the countdown. FightClick takes one try,
 * starts the clock if the stock was full, and hands over to the event fight. Stock and refill time
 * are both kept in GameData, so they outlive the page.
 */
#include "battle_ui/event_page.h"

#include <fmt/format.h>

#include "battle_ui/fight_start.h"
#include "battle_ui/main_canvas.h"
#include "core/game_timer.h"
#include "core/localization/localization_control.h"
#include "core/notch.h"
#include "core/pool_manager.h"
#include "core/widgets/global_game_tip.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "home/home_ui.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/rect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"

namespace ink {

int EventPage::FreeTries() { return GloBalModel::Int(Enums::GlobalNum::Event1FreeTimes); }

int EventPage::SecondsToRefill() { return GameData::ReEventTime() - GameTimer::From1970Timestamp(); }

void EventPage::OnFirstFrame() {
  if (HasNotch()) {
    Rect& rect = BG->GetRect();
    // The lower-left offsets go back unchanged, and the upper-right ones become (0, -60), which
    // pulls the top edge down.
    rect.SetOffsets(rect.OffsetMin(), Vec2(0, -kTallTopDrop));
  }
  PluginManager::Instance().CustomEvent("event_show");
  backBtn->onClick.Connect(this, &EventPage::CloseClick);
  const bool open = GameData::CurrentLevel() > kLockedUpTo;
  eventMask->SetActive(!open);
  fightBtn->GetNode().Require<Image>().sprite = atlas.Get(open ? "button_green" : "button_grayS");
  // Handlers are cleared first, so that a locked button does nothing and an open one has just the
  // one below.
  fightBtn->onClick.DisconnectAll();
  if (open) fightBtn->onClick.Connect(this, &EventPage::FightClick);
  // The refill comes before InitPage, which writes the stock into the counter.
  if (SecondsToRefill() <= 0) GameData::SetEventCount(FreeTries());
  InitPage();
  ShowTime();
}

void EventPage::InitPage() {
  countText->text = fmt::format("({}/{})", GameData::EventCount(), FreeTries());
  diamCountText->text = fmt::format("X{}", GloBalModel::Int(Enums::GlobalNum::Event1Gems));
  heroCountText->text = fmt::format("X{}", GloBalModel::Int(Enums::GlobalNum::Event1Commander));
  diamText->text = fmt::format("{}", GameData::Diam());
  coinText->text = fmt::format("{}", GameData::Coin());
}

void EventPage::OnFrame() { ShowTime(); }

void EventPage::ShowTime() {
  const int left = SecondsToRefill();
  TimeBox->SetActive(left > 0);
  // The text changes once a second.
  if (left == shownSeconds) return;
  shownSeconds = left;
  const LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(timeText.Get());
  timeText->text = texts.Format("notice_event1refresh", {GameTimer::FormatTime(left)});
  // The box is measured last, because its preferred size depends on both the font and the text set
  // above.
  timeText->GetRect().SetSize({timeText->PreferredWidth() + kTimePadding, timeText->PreferredHeight()});
}

void EventPage::FightClick() {
  if (GameData::EventCount() <= 0) {
    // With no try left, the tip repeats the countdown's text.
    GlobalGameTip::Show(timeText->text);
    return;
  }
  // The clock starts with the first try from a full stock, and no later try moves it.
  if (GameData::EventCount() == FreeTries()) {
    GameData::SetReEventTime(GameTimer::From1970Timestamp() + GloBalModel::Int(Enums::GlobalNum::Event1Recovery));
  }
  // The try is taken only after the test for a full stock. With 3 free tries the click at 3 starts
  // the clock and those at 2 and 1 do not; counting down first would miss the click at 3.
  GameData::SetEventCount(GameData::EventCount() - 1);
  if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->Clear<ParticleEffect>();
  PluginManager::Instance().CustomEvent("event_bug_start");
  StartEventFight();
  GetNode().Destroy();
}

void EventPage::CloseClick() {
  MainCanvas::Instance()->homeUI->UpdateUI();
  GetNode().Destroy();
}

}  // namespace ink
