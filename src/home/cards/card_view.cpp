/*
 * Draws the parts that the card views share and ties a view to the messages that refresh it. On
 * its first frame a view registers, connects its button, takes the starting switch value and calls
 * the derived Redraw, which in turn calls the Show functions here. ShowProgress leaves its answer
 * in isCanUpLevel, and the physics step reads that flag to decide whether the arrow moves. The
 * free functions act on controls passed in, so code outside the views can use them too.
 */
#include "home/cards/card_view.h"

#include <cmath>

#include <fmt/format.h>

#include "core/localization/localization_control.h"
#include "core/localization/localization_text.h"
#include "core/message_center.h"
#include "data/save/game_data.h"
#include "home/cards/card_rules.h"
#include "home/guide/guide_controller.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

// Has to be tested before copies and cost are compared, since a count of 0 or more would pass
// copies >= -1.
constexpr int kLastLevel = -1;

}  // namespace

bool DrawCardProgress(Image& bar, Image& arrow, Text& text, int copies, int cost) {
  const LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(&text);
  bar.sprite = Sprite::Load("Texture/frameM");
  if (cost == kLastLevel) {
    arrow.SetActive(false);
    bar.fillAmount = 1;
    text.text = texts.GetString("ui_units_cards_maxlevel");
    return false;
  }
  // Copies equal to the cost are enough: 10 of 10 answers true, while 4 of 10 answers false and
  // fills the bar to 0.4.
  const bool enough = copies >= cost;
  arrow.SetActive(true);
  arrow.sprite = Sprite::Load(enough ? "Texture/levelup" : "Texture/unlevelup");
  // A cost of 0 is always met: the bar stands full rather than dividing by nothing.
  bar.fillAmount = cost > 0 ? static_cast<float>(copies) / static_cast<float>(cost) : 1.F;
  text.text = fmt::format("{}/{}", copies, cost);
  return enough;
}

void WordUpgradeButton(Button& button, bool lastLevel) {
  Node* caption = button.GetNode().Find("Text");
  auto* words = caption != nullptr ? caption->Get<LocalizationText>() : nullptr;
  // A button without a "Text" child, or whose child has no LocalizationText, keeps its wording.
  if (words == nullptr) return;
  const char* key = lastLevel ? "ui_units_cards_maxlevel" : "ui_cardinfo_upgrade";
  if (words->id == key) return;
  words->id = key;
  words->Refresh();
}

void BobArrow(Node& arrow, float height) {
  // One full sine cycle takes about 157 frames (2 pi / 0.04). The rise is added to the current
  // position, not to a stored resting place, so the offsets carry over from step to step.
  const float rise = std::sin(static_cast<float>(Time::FrameCount()) * CardView::kBobSpeed) * height;
  arrow.SetLocalPosition(arrow.LocalPosition() + Vec3(0, rise, 0));
}

void CardView::ChangeShowPower(const MessageData* data) {
  // Without data the switch keeps its value and is only applied again.
  if (data != nullptr) isShowPower = data->valueBool;
  ApplyShowPower();
}

void CardView::OnFirstFrame() {
  MessageCenter& messages = MessageCenter::Instance();
  // Both registrations carry this view as their owner, which is how OnDestroyed finds them for
  // removal.
  messages.Register(MessageName::Update_UI, {this, [this](const MessageData* /*data*/) { Redraw(); }});
  messages.Register(MessageName::Update_SHOWPOWER, {this, &CardView::ChangeShowPower});
  selfBtn->onClick.Connect(this, &CardView::OnTap);
  // Must come before Redraw, because ShowLevelAndPower applies the switch while drawing.
  isShowPower = StartingShowPower();
  Redraw();
}

void CardView::OnDestroyed() {
  MessageCenter& messages = MessageCenter::Instance();
  messages.Remove(MessageName::Update_UI, this);
  messages.Remove(MessageName::Update_SHOWPOWER, this);
}

void CardView::OnPhysicsStep() {
  if (isCanUpLevel) BobArrow(FrameArrow->GetNode(), bobHeight);
}

// HeroCard, HQCard and TroopCard override this to read the collection's value for the run instead
// of the saved one.
bool CardView::StartingShowPower() const { return GameData::IsShowPower(); }

void CardView::ShowLevelAndPower(int cardLevel, int power) {
  const LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(LVText.Get());
  // Both texts are filled whichever is visible, so a later switch message only has to toggle them.
  LVText->text = texts.Format("ui_units_cards_level", {fmt::format("{}", cardLevel)});
  PowerText->text = fmt::format("{}", power);
  ApplyShowPower();
}

void CardView::ApplyShowPower() {
  LVText->SetActive(!isShowPower);
  PowerText->SetActive(isShowPower);
  PowerIcon->SetActive(isShowPower);
}

void CardView::ShowProgress(int copies, int cost) {
  isCanUpLevel = DrawCardProgress(*FrameValue, *FrameArrow, *FrameText, copies, cost);
  if (!isCanUpLevel) {
    Node& arrow = FrameArrow->GetNode();
    const Vec3 at = arrow.LocalPosition();
    // Undoes what BobArrow has added: y returns to 0, while x and z stay as they are.
    arrow.SetLocalPosition({at.x, 0, at.z});
  }
}

void CardView::ShowRarity(Image& background, Image& levelFrame, int rarity) const {
  background.sprite = atlas.Get(fmt::format("ColorBG_{}", rarity));
  levelFrame.sprite = atlas.Get(fmt::format("Color_{}", rarity));
}

void GridCardView::ShowOwnership(bool owned, Node& levelFrame) {
  Frame->SetActive(owned);
  levelFrame.SetActive(owned);
  lockMask->SetActive(!owned);
  lockIcon->SetActive(!owned);
  // ShowProgress is not run for a card that is not owned, so the flag is cleared here to keep
  // OnPhysicsStep from moving the hidden arrow.
  if (!owned) isCanUpLevel = false;
}

void GridCardView::ShowLockWords(int id) const {
  const LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(LevelLock.Get());
  const bool byLevel = lockLevelText && CardRules::IsLockedByLevel(id);
  LevelLock->text = texts.GetString(byLevel ? "ui_units_cards_locked" : "ui_units_cards_tobefound");
  if (lockText) lockText->SetActive(byLevel);
  if (!lockLevelText) return;
  lockLevelText->SetActive(byLevel);
  texts.SetTextFont(lockLevelText.Get());
  // The level to clear is the one before the lock level.
  lockLevelText->text = texts.Format("ui_units_cards_locklevel", {fmt::format("{}", CardRules::LockLevel(id) - 1)});
}

void PointLessonAt(Node& control) {
  GuideController& guide = GuideController::Instance();
  Node& overlay = guide.GetNode();
  overlay.SetSiblingIndex(static_cast<int>(overlay.Parent()->Children().size()) - 1);
  guide.GuideClick(control, Vec3(0));
}

void CardView::ShowGuide() { PointLessonAt(GetNode()); }

void CardView::FocusLesson(bool moveFirst, bool holdScroll) {
  constexpr float kMoveDelay = 0.1F;
  constexpr float kFocusDelay = 0.3F;
  // The move at 0.1 s precedes the pointing at 0.3 s, so the overlay is aimed at the view's new
  // place.
  if (moveFirst) CallAfter(kMoveDelay, &CardView::SetFirst);
  CallAfter(kFocusDelay, &CardView::ShowGuide);
  if (holdScroll) MessageCenter::Instance().Send(MessageName::OpenScroll, MessageData(false));
}

void CardView::GatherInFront() {
  int place = 0;
  for (const Node* sibling : GetNode().Parent()->Children()) {
    const auto* other = sibling->Get<CardView>();
    // Counts the owned cards that come earlier in the list: with owned cards at places 0, 3 and 5,
    // the last one gets index 2. A sibling that has not read its level yet still has 0 and is
    // passed over; its own redraw then puts it in front.
    if (other != nullptr && other != this && other->level != 0 && other->listPlace < listPlace) ++place;
  }
  GetNode().SetSiblingIndex(place);
}

}  // namespace ink
