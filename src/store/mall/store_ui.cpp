/*
 * Runs the store page itself: it fits the layout to the banner and the screen, connects the
 * buttons and redraws the sections. The first frame settles the page's height before the first
 * redraw, because the section boxes are sized from it. InitCoinText is the full redraw, balances
 * and card offers included, while InitText, which also answers the UpdateMall message, redraws the
 * sections alone. Requests to show the coin packs may come before the first frame and are then
 * kept until it has run. Closing or destroying the page takes it off the message centre.
 */
#include "store/mall/store_ui.h"

#include <fmt/format.h>

#include "battle_ui/main_canvas.h"
#include "core/notch.h"
#include "data/save/game_data.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/scene/rect.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "sdk/ab_test.h"
#include "sdk/ddna_util.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "sdk/zo_names.h"
#include "store/mall/mall_boxes.h"

namespace ink {
namespace {

constexpr const char* kShowEvent = "store_show";
/// The colours of the odds, common first.
constexpr Color kOddsColours[] = {Color::Hex(0x50d500), Color::Hex(0x1db1ff), Color::Hex(0xb833e4),
                                  Color::Hex(0xfdbe13)};

// The y axis points up, so moving down subtracts.
void MoveDown(Node& node, float by) {
  Rect& rect = node.GetRect();
  rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, by));
}

void SetHeight(Node& node, float value) {
  Rect& rect = node.GetRect();
  rect.SetSize({rect.Size().x, value});
}

}  // namespace

void StoreUI::OnFirstFrame() {
  DDNAUtil::Event_StoreView(DDNAUtil::StoreType::Store);
  const bool banner = PluginManager::Instance().HaveBanner();
  // Set before AdjustForTallScreen, which adds to it, and before InitCoinText, which hands it to
  // the bundles' box.
  height = banner ? kHeightWithBanner : kHeightWithoutBanner;
  BannerOBJ->SetActive(banner);
  AdjustForTallScreen();

  const bool freeGems = ABTest::FixedConfig().storeFreeGems == 1;
  // Exactly one of the two sections is shown, by the A/B switch.
  freeCard->SetActive(!freeGems);
  freeDiam->SetActive(freeGems);

  WireButtons();
  InitCoinText();
  PluginManager::Instance().CustomEvent(kShowEvent);
  MessageCenter& messages = MessageCenter::Instance();
  messages.Register(MessageName::UpdateMall, {this, &StoreUI::UpdateUI});
  // CloseClick has two overloads; the cast picks the one that takes a message, as WireButtons
  // picks the one without arguments.
  messages.Register(MessageName::CloseMall,
                    {this, static_cast<void (StoreUI::*)(const MessageData*)>(&StoreUI::CloseClick)});
  // GuideStore is 1 only while this step of the lesson is due; MallGuide raises it, so the step is
  // not scheduled on a later visit.
  if (GuideData::GuideStore() == 1) CallAfter(kGuideDelay, &StoreUI::MallGuide);
  ColourOdds();
  started = true;
  // Carries out a ShowCoin that came before this frame, now that InitCoinText has set up the
  // boxes.
  if (revealCoins) RevealCoins();
}

// Makes room at the top of a screen with a notch. All its changes except the two fixed heights are
// relative, so it must run once per page: a second run would push the content down and lengthen
// the page again.
void StoreUI::AdjustForTallScreen() {
  if (!HasNotch()) return;
  SetHeight(*toPmask, kTallTopMask);
  for (Node* child : Cont->Children()) MoveDown(*child, kTallDrop);
  SetHeight(*Em, kTallRoom);
  SetHeight(*Cont, Cont->GetRect().Size().y + kTallRoom);
  // Keeps the number in step with the longer content: without a banner, 4800 + 170 = 4970.
  height += kTallRoom;
  MoveDown(*topBox, kTallDrop);
}

void StoreUI::WireButtons() {
  CloseBtn->onClick.Connect(this, static_cast<void (StoreUI::*)()>(&StoreUI::CloseClick));
  beginPackBtn->onClick.Connect(this, &StoreUI::BeginPackBtnClick);
  commanderPackBtn->onClick.Connect(this, &StoreUI::CommanderPackBtnClick);
  ultimatePackBtn->onClick.Connect(this, &StoreUI::ultimatePackBtnClick);
  inkPackBtn->onClick.Connect(this, &StoreUI::inkPackBtnClick);
  passCoinPackBtn->onClick.Connect(this, &StoreUI::passCoinPackBtnClick);
  unkePackBtn->onClick.Connect(this, &StoreUI::unkePackBtnClick);
  ADSPackBtn->onClick.Connect(this, &StoreUI::ADSPackBtnClick);
  freeCardPackBtn->onClick.Connect(this, &StoreUI::freeCardPackBtnClick);
  normalCardPackBtn->onClick.Connect(this, &StoreUI::normalCardPackBtnClick);
  normalCardFreeBtn->onClick.Connect(this, &StoreUI::normalCardFreeBtnClick);
  heroCardPackBtn->onClick.Connect(this, &StoreUI::heroCardPackBtnClick);
  maxCardPackBtn->onClick.Connect(this, &StoreUI::maxCardPackBtnClick);
  freeDiamPackBtn->onClick.Connect(this, &StoreUI::freeDiamPackBtnClick);
  minDiamBtn->onClick.Connect(this, &StoreUI::minDiamBtnClick);
  normalDiamBtn->onClick.Connect(this, &StoreUI::normalDiamBtnClick);
  maxDiamBtn->onClick.Connect(this, &StoreUI::maxDiamBtnClick);
  minCoinBtn->onClick.Connect(this, &StoreUI::minCoinBtnClick);
  normalCoinBtn->onClick.Connect(this, &StoreUI::normalCoinBtnClick);
  maxCoinBtn->onClick.Connect(this, &StoreUI::maxCoinBtnClick);

  freeCardPackTipsBtn->onClick.Connect(this, &StoreUI::freeCardPackTipsBtnClick);
  normalCardPackTipsBtn->onClick.Connect(this, &StoreUI::normalCardPackTipsBtnClick);
  commanderCardPackTipsBtn->onClick.Connect(this, &StoreUI::commanderCardPackTipsBtnClick);
  maxCardPackTipsBtn->onClick.Connect(this, &StoreUI::maxCardPackTipsBtnClick);
  coinPassTipsBtn->onClick.Connect(this, &StoreUI::coinPassTipsBtnClick);

  cardRefreshBtn->onClick.Connect(this, &StoreUI::RefreshNewCard);
  r0CardBtn->onClick.Connect(this, [this] { OnFreeCardClick(0); });
  r1CardBtn->onClick.Connect(this, [this] { OnFreeCardClick(1); });
  r2CardBtn->onClick.Connect(this, [this] { OnFreeCardClick(2); });
  r3CardBtn->onClick.Connect(this, [this] { OnFreeCardClick(3); });
}

void StoreUI::ColourOdds() {
  for (const auto* texts : {&buyCardsOneTipsStr, &buyCardsTwoTipsStr, &buyCardsThreeTipsStr, &buyCardsTenTipsStr}) {
    for (int rarity = 0; rarity < 4; ++rarity) {
      // A text that the template leaves unset is skipped.
      if (const Ref<Text>& text = (*texts)[rarity]) text->color = kOddsColours[rarity];
    }
  }
}

// Called after a purchase as well as on the first frame. Passing false keeps the free offer on the
// card it was on.
void StoreUI::InitCoinText() {
  diamCountText->text = fmt::format("{}", GameData::Diam());
  coinCountText->text = fmt::format("{}", GameData::Coin());
  InitText();
  SetCardUI(false);
}

void StoreUI::InitText() {
  InitBundleText();
  InitCardPackText();
  InitFreePackText();
  InitGemPackText();
  InitCoinPackText();
  // At level 10 the offers are covered, at level 11 they are open.
  cardMask->SetActive(GameData::CurrentLevel() < kOffersFrom);

  mallPackBox->InitBox(height);
  mallDiamondBox->InitBox(static_cast<int>(Cont->GetRect().Size().y));
  mallCoinBox->InitBox();
  mallCardBox->InitBox();

  // The button plays this same video, so it is hidden while none is ready.
  cardRefreshBtn->SetActive(ZOManager::Instance().IsADReady(ZoVideoStr::skin));
  // Puts back the layout that MallGuide, or a bundle's click, turned off; a redraw therefore ends
  // such a hold.
  vlg->SetEnabled(true);
}

void StoreUI::UpdateUI(const MessageData* /*data*/) { InitText(); }

void StoreUI::CloseClick(const MessageData* /*data*/) { CloseClick(); }

void StoreUI::CloseClick() {
  // The home screen's canvas may be gone; if it is there, it is redrawn to show what was bought
  // here.
  if (const Ref<MainCanvas> canvas = MainCanvas::Instance()) canvas->UpdateUI();
  MessageCenter& messages = MessageCenter::Instance();
  messages.Remove(MessageName::UpdateMall, this);
  messages.Remove(MessageName::CloseMall, this);
  GetNode().Destroy();
}

// Also covers a page that goes without CloseClick, so neither the timer nor a message can reach it
// afterwards.
void StoreUI::OnDestroyed() {
  if (cardTimer) cardTimer->Stop();
  cardTimer = {};
  MessageCenter& messages = MessageCenter::Instance();
  messages.Remove(MessageName::UpdateMall, this);
  messages.Remove(MessageName::CloseMall, this);
}

// Jumps to a fixed place first, then lets RevealCoins correct it. Before the first frame the
// sections have not been filled, so the correction is put off through revealCoins.
void StoreUI::ShowCoin() {
  Vec3 position = conent->LocalPosition();
  position.y = kCoinPacksAt;
  conent->SetLocalPosition(position);
  if (started) {
    RevealCoins();
  } else {
    revealCoins = true;
  }
}

void StoreUI::RevealCoins() {
  // The bundles bought or without videos make the page shorter than the fixed place assumes: the coin packs are
  // brought wholly into view from there, whatever the page holds.
  vlg->Arrange();
  // Needs the arranged layout: Reveal would otherwise work from the places the boxes had before
  // the bundles changed.
  scroll->Reveal(mallCoinBox->GetNode());
}

void StoreUI::MallGuide() {
  // Turned off before the content is placed by hand below, so that the layout does not arrange the
  // page during the lesson.
  vlg->SetEnabled(false);
  GuideData::SetGuideStore(GuideData::GuideStore() + 1);
  const float y = mallCardBox->GetRect().AnchoredPosition().y;
  const int halfScreen = Screen::Instance().size.y / 2;
  // For example, with the card box at y = -2000 and a screen 1920 high, the content goes to 2000 -
  // 960 + 250 = 1290.
  Cont->GetRect().SetAnchoredPosition({0, -y - static_cast<float>(halfScreen) + kGuideLift});
  GuideController& guide = GuideController::Instance();
  // The overlay was made on the home screen, before the page; it goes over the page to point at the pack.
  Node& overlay = guide.GetNode();
  overlay.SetSiblingIndex(static_cast<int>(overlay.Parent()->Children().size()) - 1);
  // The pack's video button stands in its place while the gems fall short; the lesson points at the one shown.
  Button& pack = normalCardPackBtn->IsActive() ? *normalCardPackBtn : *normalCardFreeBtn;
  guide.GuideClick(pack.GetNode(), Vec3(0));
  // Holds the page still, so that the pack stays under the guide's pointer.
  scroll->SetEnabled(false);
}

void StoreUI::ToggleTip(Node& tip) {
  // Read before the loop, which hides this tip too; read after it, the value would be true on each
  // call.
  const bool show = !tip.IsActive();
  for (const Ref<Node>& each :
       {freeCardPackTips, normalCardPackTips, commanderCardPackTips, maxCardPackTips, coinPassTips}) {
    each->SetActive(false);
  }
  tip.SetActive(show);
}

void StoreUI::freeCardPackTipsBtnClick() { ToggleTip(*freeCardPackTips); }
void StoreUI::normalCardPackTipsBtnClick() { ToggleTip(*normalCardPackTips); }
void StoreUI::commanderCardPackTipsBtnClick() { ToggleTip(*commanderCardPackTips); }
void StoreUI::maxCardPackTipsBtnClick() { ToggleTip(*maxCardPackTips); }
void StoreUI::coinPassTipsBtnClick() { ToggleTip(*coinPassTips); }

// The free packs are updated on each step, so that call stands before the return. The tips are
// hidden for as long as the screen is held.
void StoreUI::OnPhysicsStep() {
  UpdateFreePacks();
  if (!Input::Held()) return;
  for (const Ref<Node>& each :
       {freeCardPackTips, normalCardPackTips, commanderCardPackTips, maxCardPackTips, coinPassTips}) {
    each->SetActive(false);
  }
}

}  // namespace ink
