#pragma once

#include "core/widgets/ui_pop_anim.h"
#include "sdk/ddna_util.h"

namespace ink {

class Bundle;
class Button;
class Text;

/// A bundle offered in a pop-up of its own after some victories: gems, coins and a card for three videos, counted
/// across openings and shared with the store page, bought once.
class BundlePop : public PopupBase {
 public:
  // Set by the template.
  Ref<Button> CloseBtn;
  Ref<Button> BuyBtn;
  Ref<Text> diamText;
  Ref<Text> coinText;
  Ref<Text> cardText;
  Ref<Text> costText;  ///< videos watched of the three
  int diamCount = 0;
  int coinCount = 0;

  void BuyClick();
  void CloseClick() { GetNode().Destroy(); }

  void OnFirstFrame() override;

 protected:
  /// `card` is the name of the card it holds, the same in every language; `shown`, if any, an event sent on opening.
  BundlePop(const Bundle& bundle, DDNAUtil::StoreType view, const char* card, const char* shown)
      : bundle(bundle), view(view), card(card), shown(shown) {}

 private:
  void ShowVideos();

  const Bundle& bundle;
  DDNAUtil::StoreType view;
  const char* card;
  const char* shown;
};

}  // namespace ink
