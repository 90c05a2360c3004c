/*
 * Runs the collection's panel: its tabs, coins, red dots, level/power switch and the lesson steps
 * that pass through it. The first frame lays the panel out, copies the saved switch into the run's
 * value, connects the controls and registers for messages. After that, Update_UI refreshes the
 * dots and moves lessons on, while flipping the switch broadcasts its value to the card views.
 * Closing goes through CloseClick, which checks the deck first; OnDestroyed then removes the
 * registrations and hands waiting lessons to the home screen.
 */
#include "home/cards/pop_panel.h"

#include <fmt/format.h>

#include "core/localization/localization_control.h"
#include "core/message_center.h"
#include "core/notch.h"
#include "core/widgets/global_game_tip.h"
#include "data/cards/card_model.h"
#include "data/save/game_data.h"
#include "home/cards/card_rules.h"
#include "home/cards/card_view.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/home_ui.h"
#include "platform/base/per_run.h"
#include "platform/scene/rect.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"

namespace ink {
namespace {

/// The cards whose tab dots light; the home screen's card button looks at more troop cards than the tab does.
constexpr int kBaseCards[] = {kHeadquartersCard, kTowerCard, kAirshipCard, kInkCard};
constexpr int kFirstDotTroop = kRiflemanCard;
constexpr int kLastDotTroop = 1005;
// ShowRed's loops include both ends of the range, so 3001 to 3004 covers four commanders.
constexpr int kFirstCommander = 3001;
constexpr int kLastCommander = 3004;

// Kept for the run rather than in a panel, so card views can read the switch through a static
// call.
struct PanelSwitch {
  bool isShowPower = false;
};

void MoveDown(Node& node, float units) {
  Rect& rect = node.GetRect();
  rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, units));
}

}  // namespace

bool PopPanel::IsShowPower() { return PerRun<PanelSwitch>().isShowPower; }

void PopPanel::SetShowPower(bool value) { PerRun<PanelSwitch>().isShowPower = value; }

void PopPanel::ShowLockedTip(int level) {
  GlobalGameTip::Show(LocalizationControl::Instance().Format("notice_cardlocked", {fmt::format("{}", level)}));
}

void PopPanel::OnFirstFrame() {
  if (HasNotch()) {
    // Clear of the notch; the coins and the page below follow, so that nothing overlaps.
    MoveDown(CloseBtn->GetNode(), kTallDrop);
    MoveDown(changeShowBtn->GetNode(), kTallDrop);
    MoveDown(*coinBox, kTallDrop);
    Rect& page = body->GetRect();
    // The page loses 60 units of height but moves down by only 30. With a centred pivot that
    // lowers the top edge by 60 and leaves the bottom edge where it was.
    page.SetSizeDelta(page.SizeDelta() - Vec2(0, kTallDrop));
    MoveDown(*body, kTallDrop / 2);
  }
  // Card views that start later read this value; those already registered receive it from
  // RefreshShowPower below.
  SetShowPower(GameData::IsShowPower());
  PlayOpening();
  CloseBtn->onClick.Connect(this, &PopPanel::CloseClick);
  hqTagBtn->onClick.Connect(this, &PopPanel::HQTag);
  troopTagBtn->onClick.Connect(this, &PopPanel::TroopTag);
  heroTagBtn->onClick.Connect(this, &PopPanel::HeroTag);
  changeShowBtn->onClick.Connect(this, &PopPanel::ChangeShowClick);
  ShowCoins();

  MessageCenter& messages = MessageCenter::Instance();
  messages.Register(MessageName::Update_UI, {this, &PopPanel::OnUpdateUI});
  messages.Register(MessageName::OpenScroll, {this, &PopPanel::OnOpenScroll});
  messages.Register(MessageName::ClosePop, {this, [this](const MessageData* /*data*/) { CloseClick(); }});
  ShowRed();
  RefreshShowPower();
  scroll->onScrolled.Connect(this, &PopPanel::FitTroopPage);
}

void PopPanel::OnDestroyed() {
  MessageCenter& messages = MessageCenter::Instance();
  messages.Remove(MessageName::Update_UI, this);
  messages.Remove(MessageName::OpenScroll, this);
  messages.Remove(MessageName::ClosePop, this);
  // The lessons that led here go on at the home screen, whatever closed the collection.
  HomeUI* shown = HomeUI::Current();
  // With no home screen to point at, the lessons keep their current step.
  if (shown == nullptr) return;
  HomeUI& home = *shown;
  if (GuideData::GuideMall() == kCloseStep) {
    GuideData::SetGuideMall(kCloseStep + 1);
    home.GuideFightButton(LocalizationControl::Instance().GetString("ui_guide_secondfight"));
  }
  if (GuideData::GuideUpgrade() == kCloseStep) {
    GuideData::SetGuideUpgrade(kCloseStep + 1);
    home.GuideFightButton();
  }
  if (GuideData::GuideHero() == kCloseStep) {
    GuideData::SetGuideHero(kCloseStep + 1);
    home.GuideFightButton();
  }
}

void PopPanel::OnFrame() {
  if (GameData::Coin() != shownCoins) ShowCoins();
}

void PopPanel::ShowCoins() {
  shownCoins = GameData::Coin();
  coinText->text = fmt::format("{}", shownCoins);
}

// Runs on scrolling, so the page follows changes in the grid or the banner. A grid of 900 gives a
// page of 1050 with a banner and 930 without; the size is written only when it differs.
void PopPanel::FitTroopPage() {
  const float room = PluginManager::Instance().HaveBanner() ? kBannerRoom : kNoBannerRoom;
  Rect& page = troopPanel->GetRect();
  const float height = troopGrid->Require<GridLayout>().PreferredHeight() + room;
  if (page.Size().y != height) page.SetSize({page.Size().x, height});
}

void PopPanel::TagClick(int type) {
  // The open tab shows its highlight and page but hides its button; the other two tabs do the
  // reverse.
  const auto show = [type](int tab, Node& highlight, Node& page, Button& button) {
    highlight.SetActive(type == tab);
    page.SetActive(type == tab);
    button.SetActive(type != tab);
  };
  show(kBaseTab, *hqTag, *hqPanel, *hqTagBtn);
  show(kTroopTab, *troopTag, *troopPanel, *troopTagBtn);
  show(kHeroTab, *heroTag, *heroPanel, *heroTagBtn);
}

void PopPanel::HeroTag() {
  // The comparison is strict: at level 10 the tip appears and names 10, and from 11 the tab opens.
  if (GameData::CurrentLevel() > kHeroTabAfter) {
    TagClick(kHeroTab);
    return;
  }
  ShowLockedTip(kHeroTabAfter);
}

void PopPanel::ChangeShowClick() {
  // The run's value flips first, because both the save and the broadcast read it back.
  SetShowPower(!IsShowPower());
  GameData::SetShowPower(IsShowPower());
  RefreshShowPower();
}

void PopPanel::RefreshShowPower() const {
  const bool power = IsShowPower();
  // Sent before the label is looked for, so the views follow the switch even if the button has no
  // child.
  MessageCenter::Instance().Send(MessageName::Update_SHOWPOWER, MessageData(power));
  if (changeShowBtn->GetNode().Children().empty()) return;
  if (auto* label = changeShowBtn->GetNode().Children().front()->Get<Text>()) {
    const LocalizationControl& texts = LocalizationControl::Instance();
    texts.SetTextFont(label);
    label->text = texts.GetString(power ? "ui_units_btn_showlevel" : "ui_units_btn_showpower");
  }
}

// A slot holding -1 is empty, and one filled slot is enough to close. The ClosePop message arrives
// here as well, so it is refused in the same way when the deck is empty.
void PopPanel::CloseClick() {
  for (int slot = 0; slot < GameData::kDeckSlots; ++slot) {
    if (GameData::GetBattleCard(slot) != -1) {
      GetNode().Destroy();
      return;
    }
  }
  GlobalGameTip::ShowKey("notice_nocardindeck");
  TagClick(kTroopTab);
}

void PopPanel::ShowRed() {
  // The loops below only switch dots on, so all three must be cleared first.
  hqRed->SetActive(false);
  troopRed->SetActive(false);
  heroRed->SetActive(false);
  for (const int id : kBaseCards) {
    if (CardRules::WantsLook(id)) hqRed->SetActive(true);
  }
  for (int id = kFirstDotTroop; id <= kLastDotTroop; ++id) {
    if (CardRules::WantsLook(id)) troopRed->SetActive(true);
  }
  for (int id = kFirstCommander; id <= kLastCommander; ++id) {
    if (CardRules::CommanderWantsLook(id)) heroRed->SetActive(true);
  }
  // Scheduled again on each Update_UI; ShowGuide's step test makes the repeats harmless.
  CallAfter(kGuideDelay, &PopPanel::ShowGuide);
}

void PopPanel::OnUpdateUI(const MessageData* /*data*/) {
  ShowRed();
  // A card's pop-up has closed: the lessons of equipping and upgrading point at the way out.
  if (GuideData::GuideMall() == kCloseStep - 1) {
    // Step 4 becomes 5 before the pointing, so another Update_UI does not repeat it. OnDestroyed
    // later takes 5 to 6.
    GuideData::SetGuideMall(kCloseStep);
    PointLessonAt(CloseBtn->GetNode());
  }
  if (GuideData::GuideUpgrade() == kCloseStep - 1) {
    GuideData::SetGuideUpgrade(kCloseStep);
    PointLessonAt(CloseBtn->GetNode());
  }
  if (GuideData::GuideHero() == kCloseStep - 1) {
    GuideData::SetGuideHero(kCloseStep);
    GuideController::Instance().ShowHeroGuide();
  }
}

void PopPanel::OnOpenScroll(const MessageData* data) {
  if (data != nullptr) scroll->SetEnabled(data->valueBool);
}

void PopPanel::ShowGuide() {
  if (GuideData::GuideHero() != kHeroTabStep) return;
  // Step 1 becomes 2, the step at which an owned HeroCard takes the lesson over on its next
  // redraw.
  GuideData::SetGuideHero(kHeroTabStep + 1);
  PointLessonAt(heroTagBtn->GetNode());
}

}  // namespace ink
