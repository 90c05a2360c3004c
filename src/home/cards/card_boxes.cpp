/*
 * Fills the collection's two grids from the card tables and passes drags on their cards to the
 * page's scroll view. Each grid builds its views once, then shows or hides them on every
 * Update_CardBoxUI message by comparing their ids with the saved deck. The drag items share one
 * scroll view, kept for the run and looked up again when it is gone.
 */
#include "home/cards/card_boxes.h"

#include "core/message_center.h"
#include "data/cards/card_model.h"
#include "data/cards/commander_models.h"
#include "data/save/game_data.h"
#include "home/cards/hero_card.h"
#include "home/cards/troop_card.h"
#include "home/guide/guide_controller.h"
#include "platform/base/per_run.h"
#include "platform/scene/template.h"
#include "platform/ui/scroll_view.h"

namespace ink {
namespace {

/// The scroll view that every card item hands its drags to.
struct SharedScroll {
  // Empty until an item finds a scroll view among its parents.
  Ref<ScrollView> scroll;
};

bool InDeck(int id) {
  for (int slot = 0; slot < GameData::kDeckSlots; ++slot) {
    if (GameData::GetBattleCard(slot) == id) return true;
  }
  return false;
}

}  // namespace

void FightCardBox::OnFirstFrame() {
  InitUI();
  // The views exist before the first message can arrive. The direct call below sets their first
  // state, as messages only tell of later changes.
  MessageCenter::Instance().Register(MessageName::Update_CardBoxUI, {this, &FightCardBox::UpdateUI});
  UpdateUI(nullptr);
}

// The registration holds this component's address, so it has to end with the component.
void FightCardBox::OnDestroyed() { MessageCenter::Instance().Remove(MessageName::Update_CardBoxUI, this); }

void FightCardBox::InitUI() {
  const Template& view = Template::Load("UI/TroopCard");
  int place = 0;
  for (const CardVO* card : CardModel::Instance().GetCardListTroop()) {
    auto& troop = view.Make(&GetNode()).Require<TroopCard>();
    troop.ID = card->CardId;
    troop.listPlace = place++;
    // A card at saved level 0 gets no drag item. The test for children guards front(), which needs
    // a list that is not empty.
    if (GameData::GetCardLevel(card->CardId) != 0 && !troop.GetNode().Children().empty()) {
      troop.GetNode().Children().front()->Add<FightCardBoxItem>();
    }
  }
}

void FightCardBox::UpdateUI(const MessageData* /*data*/) {
  for (Node* child : GetNode().Children()) {
    // Views are hidden, not destroyed, so a card taken out of the deck comes back at its old place
    // in the grid.
    if (const auto* troop = child->Get<TroopCard>()) child->SetActive(!InDeck(troop->ID));
  }
}

void HeroCardBox::OnFirstFrame() {
  InitUI();
  MessageCenter::Instance().Register(MessageName::Update_CardBoxUI, {this, &HeroCardBox::UpdateUI});
  UpdateUI(nullptr);
}

void HeroCardBox::OnDestroyed() { MessageCenter::Instance().Remove(MessageName::Update_CardBoxUI, this); }

void HeroCardBox::InitUI() {
  const Template& view = Template::Load("UI/HeroCard");
  int place = 0;
  for (const CommonderVO* commander : CommonderModel::Instance().GetCommonderList()) {
    auto& hero = view.Make(&GetNode()).Require<HeroCard>();
    hero.ID = commander->CardId;
    hero.listPlace = place++;
    if (!hero.GetNode().Children().empty()) hero.GetNode().Children().front()->Add<FightCardBoxItem>();
  }
}

void HeroCardBox::UpdateUI(const MessageData* /*data*/) {
  for (Node* child : GetNode().Children()) {
    if (const auto* hero = child->Get<HeroCard>()) child->SetActive(hero->ID != GameData::HeroBattleCard());
  }
}

void FightCardBoxItem::OnFirstFrame() {
  // One item's successful search serves all the others, which return here.
  if (PerRun<SharedScroll>().scroll) return;
  for (Node* up = GetNode().Parent(); up != nullptr; up = up->Parent()) {
    if (auto* found = up->Get<ScrollView>()) {
      PerRun<SharedScroll>().scroll = found;
      return;
    }
  }
}

ScrollView* FightCardBoxItem::Scroll() {
  // While a lesson points at a card, the page holds still under it.
  if (GuideController::HaveGuideMask()) return nullptr;
  // A reference, so that the assignment in the loop below renews the scroll view for every item.
  Ref<ScrollView>& kept = PerRun<SharedScroll>().scroll;
  // A page that holds its scroll still, as a lesson does, takes no drags either.
  if (kept) return kept->IsEnabled() ? kept.Get() : nullptr;
  for (Node* up = GetNode().Parent(); up != nullptr; up = up->Parent()) {
    if (auto* found = up->Get<ScrollView>()) {
      // Kept even while it is disabled: this drag gets null, but a later one needs no new search
      // once the scroll view is enabled.
      kept = found;
      return found->IsEnabled() ? found : nullptr;
    }
  }
  return nullptr;
}

void FightCardBoxItem::OnDragBegin(const PointerEvent& event) {
  // Each drag event asks again, so a guide mask or a disabled scroll view takes effect at the next
  // event, even in the middle of a drag.
  if (ScrollView* scroll = Scroll()) scroll->OnDragBegin(event);
}

void FightCardBoxItem::OnDrag(const PointerEvent& event) {
  if (ScrollView* scroll = Scroll()) scroll->OnDrag(event);
}

void FightCardBoxItem::OnDragEnd(const PointerEvent& event) {
  if (ScrollView* scroll = Scroll()) scroll->OnDragEnd(event);
}

}  // namespace ink
