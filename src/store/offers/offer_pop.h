#pragma once

#include "core/widgets/ui_pop_anim.h"

namespace ink {

class Text;

/// The base of the small pop-ups that sell goods outside the store: they open with the common animation, may keep the
/// native advert up while they show, may show the five video marks with the gems that they are worth, and close by
/// destroying themselves.
class OfferPop : public PopupBase {
 public:
  // Set by the template; either may be left empty.
  Ref<Node> diamCountBox;  ///< the five video marks
  Ref<Text> diamCount;     ///< the gems that five videos are worth, where they fly from

  void Close() { GetNode().Destroy(); }

  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  explicit OfferPop(bool nativeAd) : nativeAd(nativeAd) {}

  /// The gems that five videos are worth, and the marks lit so far.
  void ShowVideoProgress();
  /// Pays the five videos' gems once they are watched, from the gem text; whether it paid.
  bool ChackDiam();

 private:
  bool nativeAd;
};

}  // namespace ink
