#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

namespace ink {

class Image;

/// One segment of the multiplier bar: its colour, its share of the bar and the multiplier it gives.
struct SliderItem {
  Color color;
  float percentage = 1;   ///< relative width
  float rewardTimes = 1;  ///< the multiplier
  Ref<Node> rect;         ///< the segment's right-hand half, set when the bar is built
  float calPercentage = 0;
  float range = 0;
};

/// The swinging multiplier bar of the result screens: an arrow runs to and fro over segments laid out mirrored about
/// the middle, and the segment under it when it stops gives the multiplier.
class LuckySlider : public Component {
 public:
  // Set by the template.
  std::vector<SliderItem> items;  ///< from the ends inwards; the last lies in the middle
  Ref<Image> bgLayer;             ///< its width is the bar's length
  const Template* percentImg = nullptr;
  const Template* percentText = nullptr;
  Ref<Node> arrow;
  float arrowDuration = 1;  ///< seconds from one end to the other
  Ease ease = Ease::InOutSine;

  float TotalLenth = 0;

  /// Lays the segments and their labels out, and puts the arrow at the left end.
  void InitSlider();
  void ArrowStart();
  void ArrowStop();
  /// The multiplier under the arrow.
  float GetRewardTimes() const;
  /// Gives each item its share of the whole; false, and the bar is gone, when it has no items.
  bool ItemsArrCheck();

 private:
  Tween swing;
};

}  // namespace ink
