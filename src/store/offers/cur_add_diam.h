#pragma once

#include "store/offers/offer_pop.h"

namespace ink {

class Button;
class CanvasGroup;
class Text;

/// The gem pop-up behind the top bar's gem balance: the store's normal gem pack for a video, growing with each one
/// bought, a gift every sixth time. It closes itself once no video is left to sell the next pack.
class CurAddDiam : public OfferPop {
 public:
  static constexpr const char* kPath = "UI/CurAddDiam";
  /// Dimming of the pack once the day's packs are sold.
  static constexpr float kSoldOutAlpha = 0.5F;

  // Set by the template.
  Ref<Button> closeBtn;
  Ref<Button> freeBtn;
  Ref<Text> NorDiamText;
  Ref<Text> freeCostText;
  Ref<Node> extraNormalDiam;
  Ref<Node> norDiamVidoeIcon;
  Ref<CanvasGroup> norDiamCg;
  int normalDiamCount = 0;  ///< gems of the first pack, before the growth

  void FreeClick();
  void InitUI(bool firstIn);

  CurAddDiam() : OfferPop(true) {}
  void OnFirstFrame() override;

 private:
  /// The gems fly in and the pack shows the next one.
  void Granted();
};

}  // namespace ink
