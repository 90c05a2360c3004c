#pragma once

#include "store/offers/offer_pop.h"

namespace ink {

class Button;
class Image;
class Text;

/// The ink boost: for gems or a video, every fight holds more ink for some minutes more, up to a longest time. Each
/// boost also pays the five videos' gems once they are watched.
class InkPop : public OfferPop {
 public:
  static constexpr const char* kPath = "UI/InkPop";
  static constexpr const char* kVideo = "dj_mfzs";

  // Set by the template.
  Ref<Button> closeBtn;
  Ref<Button> diamBtn;
  Ref<Button> freeBtn;
  Ref<Text> timeRemainingText;
  Ref<Text> diamTimeText;
  Ref<Text> freeTimeText;
  Ref<Text> diamCostText;
  Ref<Image> timeImage;  ///< fills with the time left of the longest boost
  Ref<Text> inkcountText;

  int curTime = 1;    ///< seconds of boost left
  float maxTime = 0;  ///< seconds of the longest boost

  void FreeClick();
  void DiamClick();
  void InitUI();

  InkPop() : OfferPop(true) {}
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  /// Lengthens the boost by one purchase's minutes, from now when none runs.
  void Boost();

  bool videoPending = false;
};

}  // namespace ink
