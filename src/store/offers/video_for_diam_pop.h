#pragma once

#include "store/offers/offer_pop.h"

namespace ink {

class Button;

/// Says that five videos were watched and pays their gems as it closes. A lesson's overlay takes it away, and one
/// at most is open.
class VideoForDiamPop : public OfferPop {
 public:
  static constexpr const char* kPath = "UI/VideoForDiamPop";
  /// Seconds between the claim and the pop-up's end, while the gems fly.
  static constexpr float kCloseDelay = 0.5F;

  /// Opens it under the root canvas unless one is open already; whether it opened.
  static bool Open();
  static bool IsOpen();

  // Set by the template.
  Ref<Button> closeBtn;
  Ref<Button> okBtn;

  void OnCloseClick();
  void OnClose() { Close(); }

  VideoForDiamPop() : OfferPop(false) {}
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool closing = false;
};

}  // namespace ink
