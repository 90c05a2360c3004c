#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_listener.h"

namespace ink {

class ScrollView;
struct MessageData;

/// The collection's troop grid: one troop view for each troop card, in the table's order; the cards that sit in the
/// deck are hidden, since the deck shows them.
class FightCardBox : public Component {
 public:
  void InitUI();
  /// Shows every view but those of the deck's cards.
  void UpdateUI(const MessageData* data);

  void OnFirstFrame() override;
  void OnDestroyed() override;
};

/// The collection's commander grid: one view for each commander, less the one in the deck's commander slot.
class HeroCardBox : public Component {
 public:
  void InitUI();
  void UpdateUI(const MessageData* data);

  void OnFirstFrame() override;
  void OnDestroyed() override;
};

/// Lets a drag that begins on a card scroll the page that holds it, instead of pressing the card. All items share the
/// page's scroll view, which the first of them finds among its parents.
class FightCardBoxItem : public Component, public DragListener {
 public:
  void OnFirstFrame() override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 private:
  /// The shared scroll view, found again once the kept one has gone.
  ScrollView* Scroll();
};

}  // namespace ink
